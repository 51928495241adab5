# host_add_module(<Name> SOURCE_DIR <dir> [EDITOR] [MODULE_NAME <module>] [DEPENDS <modules...>])
#
# Builds a UE-style module (Public/, Classes/, Private/) as a shared library named after the module:
#  - sources are every *.cpp under <dir>/Private (and <dir>/Public, for header-only helpers that need one);
#  - <dir>/Public and <dir>/Classes are public include folders, <dir>/Private a private one, and the
#    parent of <dir> is public as well (as the engine's build tool does);
#  - <NAME>_API (upper-cased module name) exports what the module marks;
#  - every header holding reflection macros is run through the header tool, and the generated
#    *.generated.h / *.gen.cpp (build tree only) are compiled into the module;
#  - DEPENDS links the named modules publicly, mirroring PublicDependencyModuleNames;
#  - EDITOR marks an editor-only module (WITH_EDITOR code is all the host has, so this only tags it);
#  - MODULE_NAME builds a second form of a module under another target name: the library, its
#    <NAME>_API macro and its script package keep the module's name (set the output folder apart);
#  - STRICT_WARNINGS ON|OFF: our warnings-as-errors; on by default for modules under Source/ and
#    Host/ (code we write), off for code written elsewhere;
#  - every module links with -Wl,--no-undefined, so a class named only in generated code and
#    defined nowhere is a link error, not a failure to load;
#  - <dir>/<Module>.Build.cs is read as the engine's build tool reads it for two settings:
#    "PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs" force-includes the shared precompiled header
#    of the deepest host module it depends on (EngineSharedPCH.h, CoreUObjectSharedPCH.h,
#    CoreSharedPCH.h), and "bLegacyPublicIncludePaths = true" adds every folder under Public/ as a
#    public include folder (LEGACY_PUBLIC_INCLUDE_PATHS does the same without a Build.cs);
#  - a module under Host/ also answers includes written from the engine's source folder for its
#    headers kept in Classes/ by the engine ("Runtime/Engine/Classes/GameFramework/Actor.h").
include_guard(GLOBAL)

function(host_add_module name)
  cmake_parse_arguments(ARG "EDITOR;LEGACY_PUBLIC_INCLUDE_PATHS" "SOURCE_DIR;MODULE_NAME;STRICT_WARNINGS" "DEPENDS" ${ARGN})
  if(NOT ARG_SOURCE_DIR)
    message(FATAL_ERROR "host_add_module(${name}): SOURCE_DIR is required")
  endif()
  get_filename_component(module_dir "${ARG_SOURCE_DIR}" ABSOLUTE)

  file(GLOB_RECURSE module_sources CONFIGURE_DEPENDS
    "${module_dir}/Private/*.cpp" "${module_dir}/Public/*.cpp" "${module_dir}/Classes/*.cpp")
  file(GLOB_RECURSE module_headers CONFIGURE_DEPENDS
    "${module_dir}/Public/*.h" "${module_dir}/Classes/*.h" "${module_dir}/Private/*.h")

  set(module_name "${name}")
  if(ARG_MODULE_NAME)
    set(module_name "${ARG_MODULE_NAME}")
  endif()

  add_library(${name} SHARED ${module_sources} ${module_headers})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME "${module_name}" HOST_MODULE_NAME "${module_name}")
  string(TOUPPER "${module_name}" upper)
  target_compile_definitions(${name} PUBLIC "${upper}_API=__attribute__((visibility(\"default\")))")
  target_include_directories(${name}
    PUBLIC
      $<BUILD_INTERFACE:${module_dir}/Public>
      $<BUILD_INTERFACE:${module_dir}/Classes>
    PRIVATE
      ${module_dir}/Private)
  get_filename_component(module_parent "${module_dir}" DIRECTORY)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${module_parent}>)
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  set_target_properties(${name} PROPERTIES HOST_MODULE_DIR "${module_dir}")
  if(ARG_EDITOR)
    set_target_properties(${name} PROPERTIES HOST_EDITOR_MODULE TRUE)
  endif()

  # Warnings as errors for our own code only.
  set(strict OFF)
  if(module_dir MATCHES "^${PROJECT_SOURCE_DIR}/(Source|Host)/")
    set(strict ON)
  endif()
  if(DEFINED ARG_STRICT_WARNINGS)
    set(strict ${ARG_STRICT_WARNINGS})
  endif()
  if(strict)
    varo_warnings(${name})
  endif()

  # Unresolved symbols are link errors. Clang does not link its sanitizer runtimes into shared
  # libraries, whose symbols then come from the program: leave the check to the program there.
  if(NOT (CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()

  # What the module's Build.cs asks of the build.
  set(pch_usage "")
  set(legacy_include_paths ${ARG_LEGACY_PUBLIC_INCLUDE_PATHS})
  set(build_cs "${module_dir}/${module_name}.Build.cs")
  if(EXISTS "${build_cs}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${build_cs}")
    file(READ "${build_cs}" build_cs_text)
    if(build_cs_text MATCHES "PCHUsage[ \t]*=[ \t]*(ModuleRules\.)?PCHUsageMode\.UseExplicitOrSharedPCHs")
      set(pch_usage UseExplicitOrSharedPCHs)
    endif()
    if(build_cs_text MATCHES "bLegacyPublicIncludePaths[ \t]*=[ \t]*true")
      set(legacy_include_paths ON)
    endif()
  endif()
  if(pch_usage STREQUAL "UseExplicitOrSharedPCHs")
    set(shared_pch "")
    if("Engine" IN_LIST ARG_DEPENDS)
      set(shared_pch "${PROJECT_SOURCE_DIR}/Host/Runtime/Engine/Public/EngineSharedPCH.h")
    elseif("CoreUObject" IN_LIST ARG_DEPENDS)
      set(shared_pch "${PROJECT_SOURCE_DIR}/Host/Runtime/CoreUObject/Public/CoreUObjectSharedPCH.h")
    elseif("Core" IN_LIST ARG_DEPENDS)
      set(shared_pch "${PROJECT_SOURCE_DIR}/Host/Runtime/Core/Public/CoreSharedPCH.h")
    endif()
    if(shared_pch)
      target_compile_options(${name} PRIVATE "SHELL:-include ${shared_pch}")
    endif()
  endif()
  if(legacy_include_paths AND IS_DIRECTORY "${module_dir}/Public")
    file(GLOB_RECURSE public_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${module_dir}/Public/*")
    foreach(entry IN LISTS public_entries)
      if(IS_DIRECTORY "${entry}")
        target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${entry}>)
      endif()
    endforeach()
  endif()

  # Host modules: "Runtime/<Module>/Classes/<header>" forwards to the header in Public/.
  if(module_dir MATCHES "^${PROJECT_SOURCE_DIR}/Host/(.+)$")
    set(engine_relative "${CMAKE_MATCH_1}")
    file(GLOB_RECURSE public_headers CONFIGURE_DEPENDS RELATIVE "${module_dir}/Public" "${module_dir}/Public/*.h")
    foreach(header IN LISTS public_headers)
      file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/EngineSourceRoot/${engine_relative}/Classes/${header}"
        CONTENT "// Generated: the engine keeps this header in Classes/.\n#include \"${module_dir}/Public/${header}\"\n"
        @ONLY)
    endforeach()
  endif()

  if(COMMAND host_generate_reflection)
    host_generate_reflection(${name} "${module_dir}" ${module_headers})
  endif()
endfunction()

include(HeaderTool)
