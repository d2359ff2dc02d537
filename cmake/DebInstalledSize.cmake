# Run by CPack once it has made the .deb: writes its Installed-Size as dpkg counts it and builds it again with dpkg-deb.
#
# CPack adds up the sizes of the package's files and folders, and a folder's size is what
# its file system says (4 KiB on ext4, a few bytes on tmpfs), so one commit gave packages
# of different Installed-Size on different disks. dpkg-gencontrol, which gives every
# package of Debian's its Installed-Size, walks the package's tree (its top folder and
# DEBIAN/ included): each regular file and symbolic link counts its size in KiB rounded
# up, a hard-linked file once, and every other entry (a folder) 1 KiB. That count is made
# here on the package's own files, unpacked; DEBIAN/ holds only the control file and the
# checksums, which dpkg-gencontrol has not yet written when it counts, so they are not
# counted. dpkg-deb then builds the package from that tree as it builds Debian's: owned by
# root, its members sorted, no time later than SOURCE_DATE_EPOCH.

# The KiB that dpkg-gencontrol counts for the package tree TREE, whose DEBIAN/ holds only
# control and md5sums, in the variable named by RESULT.
function(dpkg_installed_size tree result)
  execute_process(COMMAND find "${tree}" ( -path "${tree}/DEBIAN/*" -prune ) -o -printf "%y %s %D:%i %n\\n"
    OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" entries "${entries}")
  set(kib 0)
  set(linked_seen "")
  foreach(entry IN LISTS entries)
    if(entry STREQUAL "")
      continue()
    endif()
    string(REPLACE " " ";" fields "${entry}")
    list(GET fields 0 type)
    list(GET fields 1 bytes)
    list(GET fields 2 inode)
    list(GET fields 3 links)
    if(type STREQUAL "f" OR type STREQUAL "l")
      if(NOT inode IN_LIST linked_seen)
        math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
      endif()
      if(links GREATER 1)
        list(APPEND linked_seen ${inode})
      endif()
    else()
      math(EXPR kib "${kib} + 1")
    endif()
  endforeach()
  set(${result} ${kib} PARENT_SCOPE)
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/installed-size-tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  dpkg_installed_size("${tree}" kib)

  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" fixed "${control}")
  if(fixed STREQUAL control AND NOT control MATCHES "\nInstalled-Size: ${kib}\n")
    message(FATAL_ERROR "${deb}: its control file has no Installed-Size field to set")
  endif()
  file(WRITE "${tree}/DEBIAN/control" "${fixed}")

  file(REMOVE "${deb}")
  execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
