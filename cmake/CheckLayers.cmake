# Stops the build when a file of a lower library reaches into a higher one:
#   cmake -DLIBRARY=<name> -DSOURCES=<list file> -DABOVE=<list files,…>
#         -DFORBIDDEN_MODULES=<Qt modules,…> -DROOT=<src folder> -P CheckLayers.cmake
# A list file names the library's folder, then one source a line (relative ones
# to that folder). A source may not include a header of a library above it, nor
# a header of a Qt module its library does not link.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" above_lists "${ABOVE}")
string(REPLACE "," "|" forbidden "${FORBIDDEN_MODULES}")

function(read_list file out)
  file(STRINGS "${file}" lines)
  list(POP_FRONT lines folder)
  set(files)
  foreach(line ${lines})
    if(NOT IS_ABSOLUTE "${line}")
      set(line "${folder}/${line}")
    endif()
    list(APPEND files "${line}")
  endforeach()
  list(FILTER files INCLUDE REGEX "^${ROOT}/.*\\.(h|cpp)$")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

read_list("${SOURCES}" own)
set(higher)
foreach(list_file ${above_lists})
  read_list("${list_file}" files)
  list(APPEND higher ${files})
endforeach()

set(faults)
foreach(source ${own})
  get_filename_component(dir "${source}" DIRECTORY)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "<Qt(${forbidden})[/>]")
      list(APPEND faults "${source}: ${line}: ${LIBRARY} does not link Qt${CMAKE_MATCH_1}")
    elseif(line MATCHES "\"([^\"]+)\"")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES "/")
        set(header "${ROOT}/${name}")
      else()
        set(header "${dir}/${name}")
      endif()
      if(header IN_LIST higher)
        list(APPEND faults "${source}: ${line}: ${name} belongs to a library above ${LIBRARY}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Layer rule broken:\n${text}")
endif()
