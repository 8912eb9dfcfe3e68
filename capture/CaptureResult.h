#pragma once
// Result codes of the capture operations: 0 or a positive value is success,
// a negative value an error, as the callers expect from platform calls.
namespace mirla::capture {

inline constexpr int kOk = 0;
inline constexpr int kErrFail = -1;         // general failure
inline constexpr int kErrPointer = -2;      // a required output or object is missing
inline constexpr int kErrNotFound = -3;     // no such pin, device or element
inline constexpr int kErrInvalidArg = -4;   // an argument out of range
inline constexpr int kErrUnexpected = -5;   // the pipeline refused a state change
inline constexpr int kErrNoInterface = -6;  // the element lacks what was asked of it

inline constexpr bool Succeeded(int result) { return result >= 0; }
inline constexpr bool Failed(int result) { return result < 0; }

}  // namespace mirla::capture
