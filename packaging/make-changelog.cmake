# Writes a Debian changelog from the project's CHANGELOG.md.
#
# Each release heading "## <version> (<YYYY-MM-DD>)" becomes one entry; its list items
# ("- text", continued on lines indented by two blanks) become the entry's "* text" lines. The
# items under any other heading ("## Unreleased") are in no release yet, and are left out.
#
# cmake -DINPUT=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=tonarik \
#       -DMAINTAINER="Name <address>" -P make-changelog.cmake

foreach(required INPUT OUTPUT PACKAGE MAINTAINER)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "make-changelog.cmake needs -D${required}=...")
    endif()
endforeach()

# Zeller's congruence: the day of the week of a date in the Gregorian calendar.
function(day_of_week year month day out)
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR k "${year} % 100")
    math(EXPR j "${year} / 100")
    math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
    set(names Sat Sun Mon Tue Wed Thu Fri)
    list(GET names ${h} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

set(text "")
set(trailer "")
set(in_release FALSE)
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
        set(version "${CMAKE_MATCH_1}")
        set(year "${CMAKE_MATCH_2}")
        math(EXPR month "${CMAKE_MATCH_3}")
        math(EXPR day "${CMAKE_MATCH_4}")
        day_of_week(${year} ${month} ${day} weekday)
        math(EXPR month_index "${month} - 1")
        list(GET months ${month_index} month_name)
        string(APPEND text "${trailer}${PACKAGE} (${version}) unstable; urgency=medium\n\n")
        set(trailer "\n -- ${MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000\n\n")
        set(in_release TRUE)
    elseif(line MATCHES "^## ")
        set(in_release FALSE)
    elseif(in_release AND line MATCHES "^- (.*)$")
        string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(in_release AND line MATCHES "^  (.*)$")
        string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
if(trailer STREQUAL "")
    message(FATAL_ERROR "${INPUT} names no release")
endif()
string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
file(WRITE "${OUTPUT}" "${text}${trailer}")
