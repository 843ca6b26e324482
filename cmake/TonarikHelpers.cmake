# Warnings for every target of the project.
function(tonarik_set_warnings)
    if(MSVC)
        add_compile_options(/W4 /utf-8)
        if(TONARIK_WARNINGS_AS_ERRORS)
            add_compile_options(/WX)
        endif()
    else()
        add_compile_options(-Wall -Wextra -Wpedantic)
        if(TONARIK_WARNINGS_AS_ERRORS)
            add_compile_options(-Werror)
        endif()
    endif()
endfunction()

# Builds that are optimised are hardened as Debian hardens its packages: fortified C library
# calls, a strong stack protector, relocations read-only after start and bound at once, and a
# position-independent executable. _FORTIFY_SOURCE needs the optimiser, so Debug builds go
# without it.
macro(tonarik_harden)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    if(NOT MSVC)
        add_compile_options(-fstack-protector-strong)
        add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    if(UNIX AND NOT APPLE)
        add_link_options(LINKER:-z,relro LINKER:-z,now)
    endif()
endmacro()

# tonarik_add_library(<target> SOURCES <files...>)
# One folder of the source tree as one static library. Its headers are reached from outside as
# "<folder>/<Header>.h" through an include root of its own, which holds that folder and nothing
# else, so that a target sees the headers of exactly the libraries it links: an include from a
# library it does not link, or one above it, fails to compile. Each header is reached there
# through a one-line forwarding header in the build tree.
function(tonarik_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
    add_library(${target} STATIC ${arg_SOURCES})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    foreach(source IN LISTS arg_SOURCES)
        if(source MATCHES "\\.h$" AND NOT IS_ABSOLUTE ${source})
            file(CONFIGURE OUTPUT ${root}/${folder}/${source}
                CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${source}\"\n" @ONLY)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# The variables through which a desktop gives Qt programs their platform, theme, style, scale and
# fonts, as scripts/desktop-variables lists them for the tests, the journeys and the scripts.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../scripts/desktop-variables TONARIK_DESKTOP_VARIABLES
    REGEX "^[A-Za-z_][A-Za-z0-9_]*$")

# tonarik_register_test(<name> COMMAND <command...> [LABELS <labels...>]
#                       [ENVIRONMENT <VAR=value...>])
# Registers a test with CTest: the one way every test of the project is registered. Whatever the
# session that runs CTest has set, the test and every program it starts run without any of the
# desktop's variables, and with those of the environment given, set after them in their order; a
# test that means to try a desktop's setting names it there. Other properties are the caller's to
# set, all but the environment.
function(tonarik_register_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;LABELS;ENVIRONMENT")
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set(modification)
    foreach(variable IN LISTS TONARIK_DESKTOP_VARIABLES)
        list(APPEND modification "${variable}=unset:")
    endforeach()
    foreach(setting IN LISTS arg_ENVIRONMENT)
        if(NOT setting MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
            message(FATAL_ERROR "${name}: \"${setting}\" is no VAR=value")
        endif()
        list(APPEND modification "${CMAKE_MATCH_1}=set:${CMAKE_MATCH_2}")
    endforeach()
    set_tests_properties(${name} PROPERTIES
        LABELS "${arg_LABELS}"
        ENVIRONMENT_MODIFICATION "${modification}")
endfunction()

# What every Qt Test executable runs on unless its environment says otherwise: Qt's offscreen
# platform, without the GLX that it would otherwise look for on an X server.
set(TONARIK_QT_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1)

# tonarik_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>]
#                  [ENVIRONMENT <VAR=value...>])
# One Qt Test executable, registered with CTest and run on the offscreen platform unless the
# environment given says otherwise.
function(tonarik_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    tonarik_register_test(${name} COMMAND ${name} LABELS ${arg_LABELS}
        ENVIRONMENT ${TONARIK_QT_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
endfunction()

# tonarik_add_test_run(<test> <run name> ENVIRONMENT <VAR=value...> [LABELS <label...>])
# One more run of a test executable made by tonarik_add_test, in another environment (a screen
# scale, say). It carries the labels of the first run; a test made in another folder cannot be
# asked for them, so a run from there names its own.
function(tonarik_add_test_run test run)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ENVIRONMENT;LABELS")
    if(arg_LABELS)
        set(labels ${arg_LABELS})
    else()
        get_test_property(${test} LABELS labels)
    endif()
    tonarik_register_test(${run} COMMAND ${test} LABELS ${labels}
        ENVIRONMENT ${TONARIK_QT_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
endfunction()
