# cmake -DBAKE=<folder> -DHEADER=<file> -P bake_code_digests.cmake
#
# Writes the digest of each folder of the bake's code, so that a job is redone when its code changes.
file(GLOB_RECURSE files RELATIVE ${BAKE} ${BAKE}/*.cpp ${BAKE}/*.h)
set(folders)
foreach(file ${files})
    if(file MATCHES "^([^/]+)/")
        list(APPEND folders ${CMAKE_MATCH_1})
        file(SHA256 ${BAKE}/${file} digest)
        string(SHA256 digest_${CMAKE_MATCH_1} "${digest_${CMAKE_MATCH_1}}${digest}")
    endif()
endforeach()
list(REMOVE_DUPLICATES folders)

set(entries)
foreach(folder ${folders})
    string(APPEND entries "    {\"${folder}\", \"${digest_${folder}}\"},\n")
endforeach()
file(WRITE ${HEADER} "#pragma once\n\nconst glintrove::bake::Digests CODE_DIGESTS = {\n${entries}};\n")
