/*
 * Works out signs, projections and signed angles of vectors; the line version moves the line to
 * the origin, projects there and moves the result back.
 */
#include "core/vector_extensions.h"

namespace glintrove {

Vec3 ToOneSigned(Vec3 vector) {
    const auto sign = [](float value) { return value >= 0 ? 1.0F : -1.0F; };
    return {sign(vector.x), sign(vector.y), sign(vector.z)};
}

Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized) {
    // A zero axis stays as it is, since normalising it would divide by zero; the nearest point is
    // then the origin.
    const Vec3 direction = isNormalized || axisDirection == Vec3() ? axisDirection : glm::normalize(axisDirection);
    return direction * glm::dot(point, direction);
}

Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized) {
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

float AngleSigned(Vec3 from, Vec3 to, Vec3 normal) {
    return std::atan2(glm::dot(normal, glm::cross(from, to)), glm::dot(from, to));
}

float AngleSigned2D(Vec2 vector, Vec2 base) {
    const float angle = std::atan2(vector.y, vector.x) - std::atan2(base.y, base.x);
    // With `vector` at -170 degrees and `base` at 170, the difference of -340 becomes 20.
    return angle < 0 ? angle + 2 * PI : angle;
}

}  // namespace glintrove
