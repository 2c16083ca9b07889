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

# Every Windows program carries the icon, an application manifest and version information:
# one call of rx_windows_program(target "what it is") after its add_executable.
enable_language(RC)
set(RX_WINDOWS_PRODUCT "RX58L0103")
set(RX_WINDOWS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)
set(RX_WINDOWS_VERSION "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(RX_WINDOWS_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
# The maker and the copyright are the Debian package's, so both packages say the same.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/copyright copyright REGEX "^Copyright: " LIMIT_COUNT 1)
if(NOT copyright MATCHES "^Copyright: ([0-9, -]+) (.+)$")
  message(FATAL_ERROR "packaging/debian/copyright: no line 'Copyright: YEARS HOLDER'")
endif()
set(RX_WINDOWS_LEGAL "Copyright (C) ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
set(RX_WINDOWS_COMPANY "${CMAKE_MATCH_2}")

set(RX_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows/rx58l0103.ico)
add_custom_command(OUTPUT ${RX_WINDOWS_ICON}
  COMMAND bash ${RX_WINDOWS_PACKAGING}/make-icon.sh ${PROJECT_SOURCE_DIR}/packaging/rx58l0103.svg ${RX_WINDOWS_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/rx58l0103.svg ${RX_WINDOWS_PACKAGING}/make-icon.sh
  VERBATIM)
add_custom_target(rx_windows_icon DEPENDS ${RX_WINDOWS_ICON})

# More resources of the program's own: INCLUDE resource scripts, made from the files
# they name in DEPENDS.
function(rx_windows_program target description)
  cmake_parse_arguments(PARSE_ARGV 2 more "" "" "INCLUDE;DEPENDS")
  set(RX_PROGRAM ${target})
  set(RX_PROGRAM_DESCRIPTION "${description}")
  set(RX_PROGRAM_INCLUDES "")
  foreach(script IN LISTS more_INCLUDE)
    string(APPEND RX_PROGRAM_INCLUDES "#include \"${script}\"\n")
  endforeach()
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${RX_WINDOWS_PACKAGING}/program.manifest.in ${manifest} @ONLY)
  configure_file(${RX_WINDOWS_PACKAGING}/program.rc.in ${resources} @ONLY)
  target_sources(${target} PRIVATE ${resources})
  # windres reports no dependencies of its own.
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS
                              "${RX_WINDOWS_ICON};${manifest};${more_INCLUDE};${more_DEPENDS}")
  add_dependencies(${target} rx_windows_icon)
endfunction()
