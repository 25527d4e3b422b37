#pragma once
// Shape paths the generators share, each drawn about the origin with a size of about 2r.
#include <string>

namespace Tools::Art::Motif {

std::string Heart(double r);
std::string Star(double r, int points = 5, double inner = 0.48);
std::string Sparkle(double r);
std::string Crescent(double r);
std::string Drop(double r);
std::string Leaf(double r);
std::string Flower(double r, int petals, const std::string& petal, const std::string& middle);
std::string Cloud(double r, const std::string& fill);
std::string Diamond(double r);
std::string Paw(double r, const std::string& fill);
std::string Snowflake(double r, const std::string& stroke);

}  // namespace Tools::Art::Motif
