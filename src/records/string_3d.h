#pragma once

#include <string>

#include "engine/core/maths.h"

namespace atlas {

/// The kinds of text in a note. The numbers are stored.
enum class CommentType { Title = 1, Content = 2, Paragraph = 3, KeyWord = 4 };

/// A text at a point of the world.
struct String3D {
    std::string text;
    engine::Vec3 pos;
    CommentType type = CommentType::Content;
};

}  // namespace atlas
