# Pictures every program carries: the program icon and the button cursor.
set(SHARED_PICTURES
  ${PROJECT_SOURCE_DIR}/pictures/icon.svg
  ${PROJECT_SOURCE_DIR}/pictures/cursor.svg)
# The launcher's own pictures: its background and the bullet beside each section heading.
set(LAUNCHER_PICTURES
  ${PROJECT_SOURCE_DIR}/pictures/launcher-background.svg
  ${PROJECT_SOURCE_DIR}/pictures/launcher-bullet.svg)

# Writes an item file of the sample installation into the suite folder, in the Windows-1251 code page.
function(add_item_file target drill file)
  set(source ${PROJECT_SOURCE_DIR}/suite/${drill}/${file})
  set(output ${SUITE_DIR}/${drill}/${file})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_DIR}/${drill}
    COMMAND iconv -f UTF-8 -t WINDOWS-1251 ${source} -o ${output}
    DEPENDS ${source}
    COMMENT "Item file ${drill}/${file}")
  target_sources(${target} PRIVATE ${output})
endfunction()

# Copies a file of the sample installation as it is (a picture) from suite/ into a folder of the suite.
function(add_suite_file target source folder)
  get_filename_component(file ${source} NAME)
  set(output ${SUITE_DIR}/${folder}/${file})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/suite/${source} ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/suite/${source}
    COMMENT "Suite file ${folder}/${file}")
  target_sources(${target} PRIVATE ${output})
endfunction()

# add_drill(<name> ITEMS <item files...> [RULES <drill>] [PICTURES <built-in pictures...>]
#           [FILES <installation files...>]):
# the drill program <name> in its own folder of the suite, with its rules picture and the built-in
# pictures (paths under pictures/) inside the program, and beside it its item files (under suite/<name>/)
# and further installation files (paths under suite/). The rules picture is pictures/rules/<name>.svg, or
# that of the drill named by RULES when two drills show the same rule. The program finds its drill in the
# catalogue by the name of its program file.
function(add_drill name)
  cmake_parse_arguments(DRILL "" "RULES" "ITEMS;PICTURES;FILES" ${ARGN})
  qt_add_executable(${name} $<TARGET_OBJECTS:drill_main>)
  target_link_libraries(${name} PRIVATE drills)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR}/${name})
  if(NOT DRILL_RULES)
    set(DRILL_RULES ${name})
  endif()
  set(rules ${PROJECT_SOURCE_DIR}/pictures/rules/${DRILL_RULES}.svg)
  set_source_files_properties(${rules} PROPERTIES QT_RESOURCE_ALIAS rules.svg)
  qt_add_resources(${name} "${name}_rules" PREFIX "/" FILES ${rules})
  list(TRANSFORM DRILL_PICTURES PREPEND ${PROJECT_SOURCE_DIR}/pictures/)
  qt_add_resources(${name} "${name}_pictures" PREFIX "/pictures" BASE ${PROJECT_SOURCE_DIR}/pictures
    FILES ${SHARED_PICTURES} ${DRILL_PICTURES})
  foreach(file IN LISTS DRILL_ITEMS)
    add_item_file(${name} ${name} ${file})
  endforeach()
  foreach(file IN LISTS DRILL_FILES)
    add_suite_file(${name} ${file} ${name})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
  set_property(GLOBAL APPEND PROPERTY DRILL_PICTURES ${DRILL_PICTURES})
endfunction()

# add_suite_folder(<folder> FOR <drill>): every file of suite/<folder>/ laid out in the folder <folder> of
# the suite, beside the drill folders, with the drill program <drill> that reads it from there.
function(add_suite_folder folder)
  cmake_parse_arguments(SUITE "" "FOR" "" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/suite ${PROJECT_SOURCE_DIR}/suite/${folder}/*)
  if(NOT files)
    message(FATAL_ERROR "suite/${folder}/ holds no files")
  endif()
  foreach(file IN LISTS files)
    add_suite_file(${SUITE_FOR} ${file} ${folder})
  endforeach()
endfunction()

# add_launcher(): the launcher program Zembrola at the top of the suite folder, its pictures built in.
function(add_launcher)
  qt_add_executable(Zembrola ${PROJECT_SOURCE_DIR}/launcher/main.cpp)
  target_link_libraries(Zembrola PRIVATE launcher)
  set_target_properties(Zembrola PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR})
  qt_add_resources(Zembrola "Zembrola_pictures" PREFIX "/pictures" BASE ${PROJECT_SOURCE_DIR}/pictures
    FILES ${SHARED_PICTURES} ${LAUNCHER_PICTURES})
endfunction()
