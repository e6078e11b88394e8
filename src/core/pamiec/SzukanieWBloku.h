#pragma once

#include <cstddef>
#include <string_view>

// The first place of igla in blok at or after od; std::string_view::npos when there is none.
// Many megabytes of text are searched per keystroke, so long blocks take a faster way than
// std::string_view::find where the processor offers one.
std::size_t ZnajdzWBloku(std::string_view blok, std::size_t od, std::string_view igla);
