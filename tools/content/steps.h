#pragma once

#include <vector>

#include "engine/core/system/files.h"

namespace atlas::content {

/// What a step reads from and writes to. A step that cannot do its work throws; the message names
/// the file, and the line where there is one.
struct Places {
    engine::Path content;
    engine::Path package;
    /// The files that scripts/fetch-skin fetched; only the steps that pose the figure read them.
    engine::Path skin_source;
};

/// The files in and below `folder`, relative to it and sorted; none if it does not exist.
std::vector<engine::Path> FilesBelow(const engine::Path& folder);

/// An SVG file as the bytes of a PNG.
std::string DrawAsPng(const engine::Path& drawing);

/// art/**.svg become pictures of the same path.
void MakeArt(const Places& places);
/// files/** are copied as they are, and shaders/** into "shaders/".
void CopyFiles(const Places& places);
/// organs.txt becomes a model and a picture for each organ, in "organs/".
void MakeOrgans(const Places& places);
/// "models/skin", the posed skin with its lighter levels, and "models/floor", the plain mesh that
/// speed is measured against.
void MakeSkin(const Places& places);
/// acupoints.tsv becomes the dictionaries and the label atlas in "acupoints/".
void MakeNames(const Places& places);
/// "models/body", the template with its markers, labels, lines and colliders;
/// "models/orbit_landmarks"; and the files of the flow. Needs the skin.
void MakeBody(const Places& places);
/// book.txt and acupoints.tsv become the text, key index and XML files in "books/zjdc/".
void MakeBook(const Places& places);
/// notes.tsv becomes the shipped notes in "graffiti/" and strokes in "predraws/"; the organs also
/// become stamps. Needs the body and the organs.
void MakeNotes(const Places& places);

}  // namespace atlas::content
