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
#    <NAME>_API macro and its script package keep the module's name (set the output folder apart).
include_guard(GLOBAL)

function(host_add_module name)
  cmake_parse_arguments(ARG "EDITOR" "SOURCE_DIR;MODULE_NAME" "DEPENDS" ${ARGN})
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
  varo_warnings(${name})

  if(COMMAND host_generate_reflection)
    host_generate_reflection(${name} "${module_dir}" ${module_headers})
  endif()
endfunction()

include(HeaderTool)
