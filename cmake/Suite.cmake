# Built-in pictures are kept as SVG under pictures/ and rendered at build time, each at the pixel size
# its SVG states, by a small tool that alone uses QtSvg; the programs read the pixels (platform/Pictures.h).
add_executable(render_picture ${PROJECT_SOURCE_DIR}/tools/render_picture.cpp)
target_include_directories(render_picture PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(render_picture PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(render_picture PROPERTIES AUTOMOC OFF)

# Pictures every program carries (paths under pictures/): the program icon and the button cursor.
set(SHARED_PICTURES icon.svg cursor.svg)
# The launcher's own pictures: its background and the bullet beside each section heading.
set(LAUNCHER_PICTURES launcher-background.svg launcher-bullet.svg)

# rendered_picture(<path under pictures/> <variable>): sets the variable to the file into which the build
# renders pictures/<path> (${CMAKE_BINARY_DIR}/pictures/<path without .svg>.pixels). The rule is made once,
# whichever program asks first.
function(rendered_picture path variable)
  string(REGEX REPLACE "\\.svg$" "" stem ${path})
  set(output ${CMAKE_BINARY_DIR}/pictures/${stem}.pixels)
  get_property(made GLOBAL PROPERTY RENDERED_PICTURES)
  if(NOT output IN_LIST made)
    add_custom_command(
      OUTPUT ${output}
      COMMAND render_picture ${PROJECT_SOURCE_DIR}/pictures/${path} ${output}
      DEPENDS render_picture ${PROJECT_SOURCE_DIR}/pictures/${path}
      COMMENT "Picture ${path}"
      VERBATIM)
    set_property(GLOBAL APPEND PROPERTY RENDERED_PICTURES ${output})
  endif()
  set(${variable} ${output} PARENT_SCOPE)
endfunction()

# add_pictures(<target> <resource name> [UNCOMPRESSED] [AS <resource path>] FILES <paths under pictures/>...):
# builds the rendered pictures into the target, each where builtInPicture(":/pictures/<path>", w, h) finds
# it, or the one picture at :/<resource path>. UNCOMPRESSED keeps the pixels as they are, to be drawn from
# the program file without a copy (for a large picture drawn at start); the others are packed (zstd), a few
# kilobytes each, and unpacked when drawn.
function(add_pictures target name)
  cmake_parse_arguments(PICTURES "UNCOMPRESSED" "AS" "FILES" ${ARGN})
  set(rendered)
  foreach(path IN LISTS PICTURES_FILES)
    rendered_picture(${path} output)
    list(APPEND rendered ${output})
  endforeach()
  set(options)
  if(PICTURES_UNCOMPRESSED)
    set(options OPTIONS --no-compress)
  endif()
  if(PICTURES_AS)
    string(REGEX REPLACE "\\.svg$" ".pixels" alias ${PICTURES_AS})
    set_source_files_properties(${rendered} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    qt_add_resources(${target} ${name} PREFIX "/" ${options} FILES ${rendered})
  else()
    qt_add_resources(${target} ${name} PREFIX "/pictures" BASE ${CMAKE_BINARY_DIR}/pictures ${options}
      FILES ${rendered})
  endif()
endfunction()

# The pictures every drill carries, compiled once with the one drill main.
add_pictures(drill_main drill_shared_pictures FILES ${SHARED_PICTURES})

# suite_program(<target>): what every program of the suite shares. A Release build (the one scripts/build
# lays out) carries neither debug information nor a symbol table.
function(suite_program target)
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s>)
endfunction()
suite_program(drill_code)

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
  # Nothing of the drill is compiled here but its pictures: the drill main and the shared pictures are
  # compiled once, in drill_main.
  qt_add_executable(${name} $<TARGET_OBJECTS:drill_main>)
  target_link_libraries(${name} PRIVATE drill_code Qt6::Widgets)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  # The drill code is found beside the suite's programs, wherever the suite folder lies.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR}/${name}
    BUILD_RPATH_USE_ORIGIN ON)
  suite_program(${name})
  if(NOT DRILL_RULES)
    set(DRILL_RULES ${name})
  endif()
  add_pictures(${name} "${name}_rules" AS rules.svg FILES rules/${DRILL_RULES}.svg)
  set_property(GLOBAL APPEND PROPERTY DRILL_RULES_PICTURES "${name}=rules/${DRILL_RULES}.svg")
  if(DRILL_PICTURES)
    add_pictures(${name} "${name}_pictures" FILES ${DRILL_PICTURES})
  endif()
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
  suite_program(Zembrola)
  add_pictures(Zembrola "Zembrola_shared_pictures" FILES ${SHARED_PICTURES})
  add_pictures(Zembrola "Zembrola_pictures" UNCOMPRESSED FILES ${LAUNCHER_PICTURES})
endfunction()
