/*
 * Implements the Vector2 operators and helpers declared in the header, plus the time and padding
 * formatters. The vector functions build on each other: nor divides by mod, and reflect uses dot
 * and the header's scalar operators.
 */
#include "raylibx.h"

#include <cmath>
#include <iomanip>
#include <sstream>

Vector2 operator+(Vector2 a, Vector2 b) { return Vector2{a.x + b.x, a.y + b.y}; }

Vector2& operator+=(Vector2& a, Vector2 b) {
    a.x += b.x;
    a.y += b.y;
    return a;
}

Vector2 operator-(Vector2 a) { return Vector2{-a.x, -a.y}; }

Vector2 operator-(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}; }

Vector2& operator-=(Vector2& a, Vector2 b) {
    a.x -= b.x;
    a.y -= b.y;
    return a;
}

Vector2 operator*(Vector2 a, Vector2 b) { return Vector2{a.x * b.x, a.y * b.y}; }

Vector2 operator/(Vector2 a, Vector2 b) { return Vector2{a.x / b.x, a.y / b.y}; }

bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << v.x << "," << v.y; }

float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float mod(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vector2 abs(Vector2 v) { return Vector2{std::fabs(v.x), std::fabs(v.y)}; }

Vector2 nor(Vector2 v, float length) {
    float current = mod(v);
    // The scalar operator scales v by length, then each component is divided by the old length:
    // 3,4 at length 10 gives 6,8.
    return v * length / current;
}

// Example: v = 1,-1 against n = 0,1 gives a dot product of -1, so v minus -2·n is 1,1.
Vector2 reflect(Vector2 v, Vector2 n) { return v - (2 * dot(v, n)) * n; }

// C++ % keeps the sign of a, so the first remainder may be negative; adding b and taking % again
// lands it in 0..b-1: mod(-1, 5) is (-1 + 5) % 5 = 4.
int mod(int a, int b) { return ((a % b) + b) % b; }

std::string seconds_to_time(int seconds, bool noHours) {
    std::ostringstream out;
    out << std::setfill('0');
    if (!noHours) out << std::setw(2) << seconds / 3600 << ":";
    // Minutes wrap at 60; with noHours, 3725 seconds gives 02:05 and the hour is dropped.
    out << std::setw(2) << (seconds / 60) % 60 << ":";
    out << std::setw(2) << seconds % 60;
    return out.str();
}

std::string millis_to_time(int ms) {
    int s = (ms / 1000) % 60;
    int m = (ms / 60000) % 60;
    int h = ms / 3600000;
    // Example: 61005 ms gives 1:5 for seconds and milliseconds, then 1:1:5 with the minute in
    // front.
    std::string text = std::to_string(s) + ":" + std::to_string(ms % 1000);
    if (m > 0) text = std::to_string(m) + ":" + text;
    if (h > 0) text = std::to_string(h) + ":" + text;
    return "Tiempo: " + text;
}

std::string fill_string(std::string s, int width) {
    std::ostringstream out;
    out << std::setfill('0') << std::setw(width) << s;
    return out.str();
}
