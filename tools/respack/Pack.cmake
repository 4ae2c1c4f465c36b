# Builds the placeholder resource pack into ${LUMO_RESPACK_DIR} whenever the manifest, a
# source beside it, the face file or the builder changes, and links the pack's embedded data
# into the given target. Strict: a region whose art carries words and has no caption stops it.
set(LUMO_RESPACK_DIR ${CMAKE_BINARY_DIR}/respack CACHE INTERNAL "Output folder of the resource pack")
set(LUMO_RESPACK_MANIFEST ${CMAKE_SOURCE_DIR}/fixtures/respack/manifest.json)

function(respack_embed_into target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fixtures/respack/*)
  file(READ ${LUMO_RESPACK_MANIFEST} manifest_text)
  string(JSON face_file GET "${manifest_text}" fontFile)
  set(embedded ${LUMO_RESPACK_DIR}/embedded)
  add_custom_command(
    OUTPUT ${LUMO_RESPACK_DIR}/pack.stamp
    BYPRODUCTS ${embedded}/EmbeddedPack.cpp ${embedded}/EmbeddedPack.h
    COMMAND respack --quiet --strict --manifest ${LUMO_RESPACK_MANIFEST} --out ${LUMO_RESPACK_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${LUMO_RESPACK_DIR}/pack.stamp
    DEPENDS respack ${sources} ${face_file}
    COMMENT "Building the resource pack"
    VERBATIM)
  add_custom_target(respack_pack ALL DEPENDS ${LUMO_RESPACK_DIR}/pack.stamp)
  target_sources(${target} PRIVATE ${embedded}/EmbeddedPack.cpp)
  target_include_directories(${target} PUBLIC ${embedded})
  # The assembler reads the data files (.incbin) relative to the generated source.
  set_source_files_properties(${embedded}/EmbeddedPack.cpp PROPERTIES
    COMPILE_OPTIONS "-Wa,-I${embedded}")
  add_dependencies(${target} respack_pack)
endfunction()
