# Deletes from DESTINATION the files that SOURCE had last time and has no longer, and the folders that this empties, so
# that copying SOURCE over it then gives what a clean build would. Whatever else the build wrote there stays.
# Usage: cmake -DSOURCE= -DDESTINATION= -P prune_data.cmake
set(record ${DESTINATION}.copied)
if(EXISTS ${record})
    file(STRINGS ${record} copied ENCODING UTF-8)
    foreach(name IN LISTS copied)
        if(EXISTS ${SOURCE}/${name})
            continue()
        endif()
        file(REMOVE ${DESTINATION}/${name})
        get_filename_component(folder ${name} DIRECTORY)
        while(NOT folder STREQUAL "" AND NOT IS_DIRECTORY ${SOURCE}/${folder})
            # A [, * or ? in a name stands for itself, not for the wildcard.
            string(REGEX REPLACE "([[*?])" "[\\1]" pattern "${DESTINATION}/${folder}")
            file(GLOB left "${pattern}/*")
            if(left)
                break()
            endif()
            file(REMOVE_RECURSE ${DESTINATION}/${folder})
            get_filename_component(folder ${folder} DIRECTORY)
        endwhile()
    endforeach()
endif()

file(GLOB_RECURSE copying RELATIVE ${SOURCE} ${SOURCE}/*)
list(JOIN copying "\n" copying)
file(WRITE ${record} "${copying}\n")
