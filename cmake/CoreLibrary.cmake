# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each folder of the game's core is a library of its own, and a library sees
# only the headers of the folders it links: the folder is offered to its users
# through an include root of its own in the build tree, which holds nothing but
# a link to that one folder. A header of a folder not linked is then not found
# at all, so that a wrong include fails the build.
set(TRELVANE_CORE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/core-include)

# The include root that offers `path` (a folder of src/, or one header of it)
# under its own name, and nothing else.
function(trelvane_offer root_name path out_root)
    set(root ${TRELVANE_CORE_INCLUDE_ROOT}/${root_name})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${path})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
    endif()
    set(${out_root} ${root} PARENT_SCOPE)
endfunction()

# trelvane_core_library(<target> <folder> [HEADERS] [LINKS <targets>...] [SOURCES <files>...])
# HEADERS: a folder of headers alone, an interface library.
function(trelvane_core_library target folder)
    cmake_parse_arguments(ARG "HEADERS" "" "LINKS;SOURCES" ${ARGN})
    trelvane_offer(${folder} ${folder} root)
    if(ARG_HEADERS)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${ARG_LINKS})
        target_compile_features(${target} INTERFACE cxx_std_20)
        return()
    endif()
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    target_compile_features(${target} PUBLIC cxx_std_20)
    trelvane_warnings(${target})
    # The core knows nothing of Qt, so it needs none of its code generators.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
