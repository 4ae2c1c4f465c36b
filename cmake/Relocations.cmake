# The pages' layout tables hold pointers (names, regions, functions), so the position-
# independent game carries a relative relocation for each: some 300,000, a 7.8 MB table the
# loader reads at every start and that stays resident, a twentieth of the home page's memory.
# Packed, the same relocations take 0.1 MB. Of the linkers here only the system's own writes
# them in the form the C library loads, so the client's executables link with it; the test
# executables keep the fast linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" LUMO_HAVE_PACKED_RELOCATIONS)
function(lumo_pack_relocations target)
  if(LUMO_HAVE_PACKED_RELOCATIONS AND TARGET ${target})
    target_link_options(${target} PRIVATE -fuse-ld=bfd "LINKER:-z,pack-relative-relocs")
  endif()
endfunction()
