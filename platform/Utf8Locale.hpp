// The character set the program runs in made UTF-8 before Qt starts, which Qt 6.8 would otherwise announce on standard error.
//
// Qt 6 works in UTF-8 only: started in a locale of another character set (the C locale
// of a bare environment, env -i, a service), Qt 6.8.2 switches the C library's LC_CTYPE to
// that locale's UTF-8 form itself and writes four lines about it to standard error, on
// every start, with nothing for the player to do. Seen on Debian 13; Qt 6.4.2 (Debian 12)
// switches without a word, so nothing is done there. It can go once Qt switches quietly
// again, or says so only where no UTF-8 form of the locale exists.
#pragma once

namespace utf8locale {

// Before the application object: when the locale the environment names for LC_CTYPE is
// not UTF-8, LC_CTYPE is set in the environment to its UTF-8 form (C.UTF-8 where it has
// none), the switch Qt would make, so that Qt finds UTF-8 and has nothing to say. A
// locale given by LC_ALL is left as it is (Qt then still switches and says so), as is
// one that is UTF-8 already.
void UseUtf8CharacterSet();

} // namespace utf8locale
