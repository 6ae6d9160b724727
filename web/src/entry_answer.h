#pragma once

#include <string>

namespace spaltwerk::web {

// The answer of a module's entry point: the JSON document that compute() makes, kept until the
// next call, or where anything escapes it (an error of the program itself, no memory left) a
// fixed one. Nothing may escape into the script.
template <typename Compute>
const char* answered(const Compute& compute) {
    static std::string answer;
    try {
        answer = compute();
    } catch (...) {
        answer = R"({"result":"internalError","message":"internal error"})";
    }
    return answer.c_str();
}

}  // namespace spaltwerk::web
