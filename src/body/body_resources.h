#pragma once

/// The resource paths of the body's templates and materials.
namespace atlas::body_resources {

inline constexpr char kBodyModel[] = "models/body";

inline constexpr char kBody[] = "prefabs/Body/body";
inline constexpr char kMarker[] = "prefabs/Body/meshOrg";
inline constexpr char kLabel[] = "prefabs/Body/nameOrg";
inline constexpr char kBodyMenu[] = "prefabs/Body/BodyMenu";

inline constexpr char kSkinMaterial[] = "materials/skin";
inline constexpr char kGlassSkinMaterial[] = "materials/skin_transparent";
inline constexpr char kMarkerMaterial[] = "materials/marker";
inline constexpr char kSelectedMarkerMaterial[] = "materials/marker_selected";
inline constexpr char kLabelMaterial[] = "materials/label";
inline constexpr char kSelectedLabelMaterial[] = "materials/label_selected";

/// The picture of all acupoint names, and the text that says which is where.
inline constexpr char kNameAtlas[] = "acupoints/labels";

}  // namespace atlas::body_resources

namespace atlas {

/// Registers all of the above, and the other templates that this folder's components load.
void RegisterBodyResources();

}  // namespace atlas
