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

# add_drill(<name> <item files...>): the drill program <name> in its own folder of the suite, with its
# rules picture built in and its item files beside it. The program finds its drill in the catalogue by
# the name of its program file.
function(add_drill name)
  qt_add_executable(${name} $<TARGET_OBJECTS:drill_main>)
  target_link_libraries(${name} PRIVATE drills)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR}/${name})
  set(rules ${PROJECT_SOURCE_DIR}/pictures/rules/${name}.svg)
  set_source_files_properties(${rules} PROPERTIES QT_RESOURCE_ALIAS rules.svg)
  qt_add_resources(${name} "${name}_rules" PREFIX "/" FILES ${rules})
  qt_add_resources(${name} "${name}_pictures" PREFIX "/pictures" BASE ${PROJECT_SOURCE_DIR}/pictures
    FILES ${SHARED_PICTURES})
  foreach(file IN LISTS ARGN)
    add_item_file(${name} ${name} ${file})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# add_launcher(): the launcher program Zembrola at the top of the suite folder, its pictures built in.
function(add_launcher)
  qt_add_executable(Zembrola ${PROJECT_SOURCE_DIR}/launcher/main.cpp)
  target_link_libraries(Zembrola PRIVATE launcher)
  set_target_properties(Zembrola PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR})
  qt_add_resources(Zembrola "Zembrola_pictures" PREFIX "/pictures" BASE ${PROJECT_SOURCE_DIR}/pictures
    FILES ${SHARED_PICTURES} ${LAUNCHER_PICTURES})
endfunction()
