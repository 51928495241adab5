# host_generate_reflection(<target> <module_dir> <headers...>)
#
# Runs the header tool (varo-header-tool) on every header of <target> that declares reflected
# types, that is, has a line starting with UCLASS(, USTRUCT(, UENUM( or UINTERFACE(. For each such
# header <Base>.h it generates, in the build tree only:
#   <build>/Inc/<target>/<Base>.generated.h   (on <target>'s public include path)
#   <build>/Inc/<target>/<Base>.gen.cpp       (compiled into <target>)
# The tool rewrites an output only when its content changes, so an edit that does not touch the
# reflected declarations rebuilds nothing else. host_add_module calls this for every module.
include_guard(GLOBAL)

function(host_generate_reflection target module_dir)
  get_filename_component(module_dir "${module_dir}" ABSOLUTE)
  set(inc_dir "${CMAKE_BINARY_DIR}/Inc/${target}")
  get_target_property(module_name ${target} HOST_MODULE_NAME)
  if(NOT module_name)
    set(module_name "${target}")
  endif()
  string(TOUPPER "${module_name}" upper)
  set(generated_sources "")
  set(seen_bases "")
  foreach(header IN LISTS ARGN)
    get_filename_component(header "${header}" ABSOLUTE)
    file(STRINGS "${header}" reflection_lines
      REGEX "^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE)[ \t]*\\(" LIMIT_COUNT 1)
    if(NOT reflection_lines)
      # A header without reflected types: configure again when it changes, in case it gains one.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
      continue()
    endif()
    get_filename_component(base "${header}" NAME_WLE)
    if(base IN_LIST seen_bases)
      message(FATAL_ERROR "host_generate_reflection(${target}): more than one reflected header is named "
        "${base}.h; their generated files would clash")
    endif()
    list(APPEND seen_bases "${base}")
    file(RELATIVE_PATH relative_header "${module_dir}" "${header}")
    set(generated_header "${inc_dir}/${base}.generated.h")
    set(generated_source "${inc_dir}/${base}.gen.cpp")
    add_custom_command(
      OUTPUT "${generated_header}" "${generated_source}"
      COMMAND varo-header-tool
        --module ${module_name}
        --module-dir "${module_dir}"
        --header "${header}"
        --out-dir "${inc_dir}"
        --api ${upper}_API
      DEPENDS varo-header-tool "${header}"
      COMMENT "Generating reflection code for ${target}/${relative_header}"
      VERBATIM)
    list(APPEND generated_sources "${generated_source}")
  endforeach()
  if(generated_sources)
    target_sources(${target} PRIVATE ${generated_sources})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${inc_dir}>)
  endif()
endfunction()
