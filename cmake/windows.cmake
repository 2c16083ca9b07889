# The Windows build: one static program each, importing only the system's DLLs.
add_link_options(-static)
# Windows 10 and later: the newer APIs of the system's headers (e.g. CancelIoEx).
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00)

# Debian's header-only libraries live in /usr/include beside the Linux system's own
# headers, which must not come before mingw's. Each is put alone into a folder of the
# build and included from there.
set(RX_WINDOWS_HEADERS ${CMAKE_BINARY_DIR}/windows-include)
file(MAKE_DIRECTORY ${RX_WINDOWS_HEADERS})
foreach(header IN ITEMS nlohmann asio asio.hpp)
  file(CREATE_LINK /usr/include/${header} ${RX_WINDOWS_HEADERS}/${header} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${RX_WINDOWS_HEADERS})
