// The author line and the two addresses of the About window, set when the project is configured.
#pragma once

namespace about {

inline constexpr char Author[] = "команда «Равносума»";     // follows "Автор: "
inline constexpr char WebHost[] = "ravnosum.example";  // shown by the web link, behind https://
inline constexpr char Email[] = "author@ravnosum.example";       // shown by the e-mail link, behind mailto:

} // namespace about
