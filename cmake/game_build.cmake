# What the desktop build and the browser build share: the warnings, the folders of the
# platform services, and those of the game's own code above them (every file of them is the game's).
#
# VK_ROOT is the top of the source tree.
option(VK_WERROR "Treat warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
# GCC's -Wconversion warns of the implicit conversions that may change a value; clang's
# also takes in every change of sign, which the code does not keep apart.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wconversion)
endif()
if(VK_WERROR)
  add_compile_options(-Werror)
endif()

set(VK_GAME_FOLDERS state players input screens game frame)
set(VK_GAME_SOURCE_PATTERNS)
foreach(folder ${VK_GAME_FOLDERS})
  list(APPEND VK_GAME_SOURCE_PATTERNS ${VK_ROOT}/${folder}/*.cpp)
endforeach()
file(GLOB VK_GAME_SOURCES CONFIGURE_DEPENDS ${VK_GAME_SOURCE_PATTERNS})
# The platform services: the backend seam at the top of platform/ and the folders of the
# services on it. The backends (sdl, headless, web), png and desktop are built apart.
set(VK_PLATFORM_FOLDERS platform platform/display platform/sound platform/keys platform/pointer platform/time
                        platform/files)
set(VK_PLATFORM_SOURCE_PATTERNS)
foreach(folder ${VK_PLATFORM_FOLDERS})
  list(APPEND VK_PLATFORM_SOURCE_PATTERNS ${VK_ROOT}/${folder}/*.cpp)
endforeach()
file(GLOB VK_PLATFORM_SOURCES CONFIGURE_DEPENDS ${VK_PLATFORM_SOURCE_PATTERNS})
