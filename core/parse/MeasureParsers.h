#pragma once
#include <array>
#include <vector>

#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// Survey notations built on ParseDouble: stations, angles and coordinate pairs.

// A station written as hundreds, '+' and the rest ("12+50.00" is 1250).
Double ParseStation(const Ref<IMonitor>& monitor, const Text& value, const Text& label);

// An angle written as degrees, minutes and seconds separated by dashes, in decimal degrees;
// 0 when it cannot be read. A sum beyond the double range raises run-time error 6.
Double ParseAngle(const Ref<IMonitor>& monitor, const Text& value, const Text& label);

// Two numbers separated by a comma or by blanks. Element 0 holds the second number of the
// text and element 1 the first. The label is extended in place with " : " and the text (as a
// message quotes it), and the messages use the extended label.
std::array<Double, 2> ParseCoordinatePair(const Ref<IMonitor>& monitor, const Text& text, Text& label);

// The texts of the two numbers as ParseCoordinatePair cuts them, in the order written: at the
// one comma, else at the blanks. Any other count of pieces is no pair.
std::vector<Text> CoordinatePairTexts(const Text& text);

}  // namespace tesl
