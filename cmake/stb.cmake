# The stb headers and a real font, for the stand-in host and the portable back end. The library never
# uses them. The headers are reached through a link of their own, since a cross compiler must not see the
# rest of /usr/include.
set(PCL5C_STB_DIR /usr/include/stb CACHE PATH "Where the stb headers are")
set(PCL5C_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "A TrueType font")

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${PCL5C_STB_DIR} ${PROJECT_BINARY_DIR}/include/stb SYMBOLIC)
file(CONFIGURE OUTPUT stb.cpp CONTENT "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_truetype.h>\n")

add_library(stb STATIC EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/stb.cpp)
target_include_directories(stb SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/include)
target_compile_definitions(stb INTERFACE PCL5C_FONT_FILE="${PCL5C_FONT_FILE}")
target_compile_options(stb PRIVATE -O2 -fno-sanitize=all)
