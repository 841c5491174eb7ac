// The host's typed variables and arrays.
#pragma once

#include <span>

#include "core/host_records.h"
#include "core/ustring.h"

namespace velto {

// An empty value of the kind. Whoever makes a variable that owns something calls HostVarClear.
HostVariable HostVarInit(HostKind kind);
HostVariable HostVarOfLong(int32_t value);
HostVariable HostVarOfReal(double value);
HostVariable HostVarOfDate(CalDate value);
HostVariable UStringToHostVar(TextView text);
void HostVarClear(HostVariable& variable);

// A longint, or a real truncated; 0 for any other kind.
int32_t HostVarToLong(const HostVariable& variable);
// Empty for any other kind.
ByteArray HostVarBlobBytes(const HostVariable& variable);

// -1 when the variable is no array.
int32_t HostVarArraySize(const HostVariable& variable);
// Releases the elements that go and empties those that come. False when the variable is no array or the
// host has no memory for it.
bool HostVarResizeArray(HostVariable& variable, int32_t count);

// These read elements 1 to count. An array of another kind gives as many zeros; no array gives nothing.
DynArray<int32_t> HostArrayLongs(const HostVariable& variable);   // longint arrays
DynArray<double> HostArrayNumbers(const HostVariable& variable);  // real, integer, longint and time arrays
DynArray<CalDate> HostArrayDates(const HostVariable& variable);

// These resize any array to the number of values, and fill it only when it is of the right kind.
void HostArrayStoreLongs(HostVariable& variable, std::span<const int32_t> values);    // longint arrays
void HostArrayStoreNumbers(HostVariable& variable, std::span<const int32_t> values);  // also real and integer
void HostArrayStoreDates(HostVariable& variable, std::span<const CalDate> values);

// Empty unless the variable is a text array.
UStringList UStringListFromArrayVar(const HostVariable& variable);
// Leaves any other kind than a text array as it is.
void UStringListToParam(const UStringList& list, HostVariable& variable);
// Empties any other kind of array.
void UStringListToParamOrEmpty(const UStringList& list, HostVariable& variable);

}  // namespace velto
