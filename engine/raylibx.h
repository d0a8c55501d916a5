// Vector2 arithmetic, a few vector functions, a wrap-around remainder and the
// small text formatters used by the HUD and the menus.
#ifndef KALVORA_ENGINE_RAYLIBX_H
#define KALVORA_ENGINE_RAYLIBX_H

#include <ostream>
#include <string>
#include <type_traits>

#include "raylib.h"

// Component-wise operators: one plain float operation per component, x first.
Vector2 operator+(Vector2 a, Vector2 b);
Vector2& operator+=(Vector2& a, Vector2 b);
Vector2 operator-(Vector2 a);
Vector2 operator-(Vector2 a, Vector2 b);
Vector2& operator-=(Vector2& a, Vector2 b);
Vector2 operator*(Vector2 a, Vector2 b);
Vector2 operator/(Vector2 a, Vector2 b);
bool operator==(Vector2 a, Vector2 b);
bool operator!=(Vector2 a, Vector2 b);
std::ostream& operator<<(std::ostream& out, Vector2 v);

// Scalar operators: each component meets the scalar in the usual arithmetic
// type of float and the scalar's type, and the result is narrowed to float.
template <typename S, typename = std::enable_if_t<std::is_arithmetic_v<S>>>
Vector2 operator*(Vector2 v, S s) {
    return Vector2{static_cast<float>(v.x * s), static_cast<float>(v.y * s)};
}

template <typename S, typename = std::enable_if_t<std::is_arithmetic_v<S>>>
Vector2 operator*(S s, Vector2 v) {
    return Vector2{static_cast<float>(v.x * s), static_cast<float>(v.y * s)};
}

template <typename S, typename = std::enable_if_t<std::is_arithmetic_v<S>>>
Vector2 operator/(Vector2 v, S s) {
    return Vector2{static_cast<float>(v.x / s), static_cast<float>(v.y / s)};
}

// Each component divides the scalar: 1 / direction keeps the sign of a zero.
template <typename S, typename = std::enable_if_t<std::is_arithmetic_v<S>>>
Vector2 operator/(S s, Vector2 v) {
    return Vector2{static_cast<float>(s / v.x), static_cast<float>(s / v.y)};
}

float dot(Vector2 a, Vector2 b);
// Length of v, in float.
float mod(Vector2 v);
Vector2 abs(Vector2 v);
// v rescaled to the given length; a zero vector gives NaN components.
Vector2 nor(Vector2 v, float length);
// v mirrored about the unit normal n.
Vector2 reflect(Vector2 v, Vector2 n);

// Non-negative remainder for a positive b, also for a negative a.
int mod(int a, int b);

// "hh:mm:ss", or "mm:ss" when noHours is set; each field at least two digits.
std::string seconds_to_time(int seconds, bool noHours);
// "Tiempo: " followed by [h:][m:]s:ms, no field padded.
std::string millis_to_time(int ms);
// s right-aligned in a field of the given width, padded with '0'.
std::string fill_string(std::string s, int width);

#endif  // KALVORA_ENGINE_RAYLIBX_H
