# Reading the metainfo and the license at configure time, so that the Debian
# package's description, changelog and copyright file come from the texts the
# project already keeps instead of copies of them.
#
# CMake lists are separated by semicolons; the texts' own semicolons stand in
# as character 1 while they are taken apart.
string(ASCII 1 PLENKO_SEMICOLON)

# plenko_wrap(TEXT WIDTH FIRST REST OUT): TEXT filled into lines of at most
# WIDTH characters, the first line led by FIRST, the others by REST; each line
# ends with a newline.
function(plenko_wrap text width first rest out)
  string(REPLACE ";" "${PLENKO_SEMICOLON}" text "${text}")
  string(REGEX MATCHALL "[^ \t\r\n]+" words "${text}")
  set(result "")
  set(lead "${first}")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${lead}${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER width)
      string(APPEND result "${lead}${line}\n")
      set(lead "${rest}")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  if(NOT line STREQUAL "")
    string(APPEND result "${lead}${line}\n")
  endif()
  string(REPLACE "${PLENKO_SEMICOLON}" ";" result "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# plenko_xml_paragraphs(FRAGMENT OUT): the text of each <p> and <li> element
# of FRAGMENT, entities decoded, as a list.
function(plenko_xml_paragraphs fragment out)
  string(REPLACE ";" "${PLENKO_SEMICOLON}" fragment "${fragment}")
  string(REGEX MATCHALL "<(p|li)>[^<]*</(p|li)>" elements "${fragment}")
  set(result "")
  foreach(element IN LISTS elements)
    string(REGEX REPLACE "</?(p|li)>" "" text "${element}")
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    foreach(entity "lt:<" "gt:>" "quot:\"" "apos:'" "amp:&")
      string(REGEX MATCH "^([a-z]+):(.)$" _ "${entity}")
      string(REPLACE "&${CMAKE_MATCH_1};" "${CMAKE_MATCH_2}" text "${text}")
    endforeach()
    list(APPEND result "${text}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# plenko_read_metainfo(FILE) sets, in the caller:
#   PLENKO_SUMMARY         the one-line summary;
#   PLENKO_DESCRIPTION     the description's paragraphs, filled to 78 columns,
#                          a blank line between paragraphs;
#   PLENKO_NEWEST_RELEASE, PLENKO_RELEASE_DATE  the first release listed;
#   PLENKO_CHANGELOG       every release as a Debian changelog entry, signed
#                          by PLENKO_MAINTAINER.
function(plenko_read_metainfo file)
  file(READ "${file}" xml)
  string(REPLACE ";" "${PLENKO_SEMICOLON}" xml "${xml}")
  if(NOT xml MATCHES "<summary>([^<]+)</summary>")
    message(FATAL_ERROR "${file} has no summary")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" summary)

  string(FIND "${xml}" "<releases>" releases_start)
  if(releases_start LESS 0)
    message(FATAL_ERROR "${file} lists no releases")
  endif()
  string(SUBSTRING "${xml}" 0 ${releases_start} head)
  string(SUBSTRING "${xml}" ${releases_start} -1 releases)
  if(NOT head MATCHES "<description>(.*)</description>")
    message(FATAL_ERROR "${file} has no description")
  endif()
  plenko_xml_paragraphs("${CMAKE_MATCH_1}" paragraphs)
  set(description "")
  foreach(paragraph IN LISTS paragraphs)
    if(NOT description STREQUAL "")
      string(APPEND description "\n")
    endif()
    plenko_wrap("${paragraph}" 78 "" "" lines)
    string(APPEND description "${lines}")
  endforeach()

  set(changelog "")
  set(newest "")
  string(REPLACE "</release>" ";" releases "${releases}")
  foreach(release IN LISTS releases)
    if(NOT release MATCHES "<release [^>]*version=\"([^\"]+)\"")
      continue()
    endif()
    set(version "${CMAKE_MATCH_1}")
    if(NOT release MATCHES "<release [^>]*date=\"([0-9-]+)\"")
      message(FATAL_ERROR "Release ${version} in ${file} has no date")
    endif()
    set(date "${CMAKE_MATCH_1}")
    if(newest STREQUAL "")
      set(newest "${version}")
      set(newest_date "${date}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${date}"
      OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Release ${version} in ${file}: cannot read the date ${date}")
    endif()
    plenko_xml_paragraphs("${release}" notes)
    if(notes STREQUAL "")
      message(FATAL_ERROR "Release ${version} in ${file} has no description")
    endif()
    string(APPEND changelog "plenko (${version}) unstable; urgency=medium\n\n")
    foreach(note IN LISTS notes)
      plenko_wrap("${note}" 79 "  * " "    " lines)
      string(APPEND changelog "${lines}")
    endforeach()
    string(APPEND changelog "\n -- ${PLENKO_MAINTAINER}  ${stamp}\n\n")
  endforeach()
  string(STRIP "${changelog}" changelog)

  foreach(name summary description changelog)
    string(REPLACE "${PLENKO_SEMICOLON}" ";" ${name} "${${name}}")
  endforeach()
  set(PLENKO_SUMMARY "${summary}" PARENT_SCOPE)
  set(PLENKO_DESCRIPTION "${description}" PARENT_SCOPE)
  set(PLENKO_NEWEST_RELEASE "${newest}" PARENT_SCOPE)
  set(PLENKO_RELEASE_DATE "${newest_date}" PARENT_SCOPE)
  set(PLENKO_CHANGELOG "${changelog}\n" PARENT_SCOPE)
endfunction()

# plenko_copyright_file(LICENSE OUT): writes OUT in Debian's machine-readable
# copyright format, with the holder and the license text taken from LICENSE
# (the Expat wording of the MIT license).
function(plenko_copyright_file license out)
  file(READ "${license}" text)
  string(REPLACE ";" "${PLENKO_SEMICOLON}" text "${text}")
  if(NOT text MATCHES "Copyright \\(c\\) ([^\n]+)\n(.*)$")
    message(FATAL_ERROR "${license} names no copyright holder")
  endif()
  set(holder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" body)
  string(REPLACE "\n" ";" lines "${body}")
  set(license_text "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND license_text " .\n")
    else()
      string(APPEND license_text " ${line}\n")
    endif()
  endforeach()
  string(REPLACE "${PLENKO_SEMICOLON}" ";" license_text "${license_text}")
  set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Plenko
Upstream-Contact: ${PLENKO_MAINTAINER}

Files: *
Copyright: ${holder}
License: Expat
${license_text}")
  file(CONFIGURE OUTPUT "${out}" CONTENT "@copyright@" @ONLY)
endfunction()
