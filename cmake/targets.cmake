# How a folder becomes a target. The build tree has the shape of the installation, so the programs
# find each other and their help files in the same way in both.
set(PROGRAM_FOLDER libexec/estimating)
set(HELP_FOLDER share/estimating/help)
set(SAMPLE_FOLDER share/estimating/sample)

# The standard headers that nearly every file needs are compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cc CONTENT "")
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cc)
target_precompile_headers(standard_headers PRIVATE
  <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <span>
  <stdexcept> <string> <string_view> <variant> <vector>)

# All that a user needs, without the tests.
add_custom_target(programs)

# A library of every source in FOLDER but main.cc, standing on the libraries that follow.
function(add_folder_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cc$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()

# The files that match PATTERN, laid down as they are in DESTINATION.
function(add_shared_files pattern destination)
  file(GLOB files CONFIGURE_DEPENDS ${pattern})
  foreach(file IN LISTS files)
    cmake_path(GET file FILENAME name)
    configure_file(${file} ${PROJECT_BINARY_DIR}/${destination}/${name} COPYONLY)
  endforeach()
  install(FILES ${files} DESTINATION ${destination})
endfunction()

# The program in FOLDER, which gives it its name: the library NAME_code, the executable NAME, and
# its help files. The executable goes to DESTINATION.
function(add_program folder destination)
  cmake_path(GET folder FILENAME name)
  add_folder_library(${name}_code ${folder} ${ARGN})
  add_executable(${name} ${folder}/main.cc)
  target_link_libraries(${name} PRIVATE ${name}_code)
  target_precompile_headers(${name} REUSE_FROM standard_headers)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${destination})
  install(TARGETS ${name} DESTINATION ${destination})
  add_dependencies(programs ${name})
  set_property(GLOBAL APPEND PROPERTY ESTIMATING_PROGRAMS ${name})

  add_shared_files(${folder}/*.HLP ${HELP_FOLDER})
endfunction()
