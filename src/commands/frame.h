// Runs a handler for a call of the host: reads the parameters, finds the area, reports a failure and writes
// the results. handler.h describes the rules.
#pragma once

#include <tuple>

#include "commands/command_table.h"
#include "commands/handler.h"
#include "core/area_registry.h"
#include "core/host_bridge.h"
#include "model/area.h"
#include "model/area_events.h"

namespace velto::frame {

// ---- Values on the wire ----

template <class T>
T Read(void* address) {
    if constexpr (std::is_same_v<T, UString>) {
        return HostTextView(*static_cast<const HostText*>(address));
    } else if constexpr (std::is_same_v<T, ByteArray>) {
        return HostVarBlobBytes(*static_cast<const HostVariable*>(address));
    } else if constexpr (std::is_same_v<T, bool>) {
        // Only 1 counts as true; 2 or -1 reads as false.
        return WireRead<int32_t>(address) == 1;
    } else {
        return WireRead<T>(address);
    }
}

// The counterpart of Read, but without a case for bool: bool results are refused by Fits, and a
// bool answer is widened in WriteAnswer before it is written. A blob becomes a new one of the
// host.
template <class T>
void Write(void* address, const T& value) {
    if constexpr (std::is_same_v<T, UString>) {
        HostSetText(*static_cast<HostText*>(address), value);
    } else if constexpr (std::is_same_v<T, ByteArray>) {
        WireWrite(address, HostNewBlob(value));
    } else {
        WireWrite(address, value);
    }
}

// The types that travel as a 32-bit number. An enum with a smaller or larger underlying type does
// not count, since reading it would take the wrong number of bytes.
template <class T>
constexpr bool kIsLong = std::is_same_v<T, int32_t> || std::is_same_v<T, bool> ||
                         (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t));

// Says whether a handler's type can carry a declared kind. Areas, pickers and pointers end in the
// default because their own Param specializations check them.
template <class T>
constexpr bool Holds(ParamKind kind) {
    // clang-format off
    switch (kind) {
        case ParamKind::Long:
        case ParamKind::Time:    return kIsLong<T>;
        case ParamKind::Real:    return std::is_same_v<T, double>;
        case ParamKind::Date:    return std::is_same_v<T, CalDate>;
        case ParamKind::Text:    return std::is_same_v<T, UString>;
        case ParamKind::Blob:    return std::is_same_v<T, ByteArray>;
        case ParamKind::Picture: return std::is_same_v<T, HostPicture>;
        default:                 return false;
    }
    // clang-format on
}

// ---- One parameter for the length of a call, by the type that the handler takes ----

template <class T>
struct Param {
    T value;

    explicit Param(void* address) : value(Read<T>(address)) {}
    const T& Get() { return value; }
    static constexpr bool Fits(CommandParam p) { return Holds<T>(p.kind) && !p.isArray && !p.isWritten; }
};

// Held as a copy just like a plain value; the handler's reference points into that copy, which
// lives until Run returns.
template <class T>
struct Param<const T&> : Param<T> {
    using Param<T>::Param;
};

// A pure result. The value starts out empty or 0 and is written back even when the handler was
// skipped for want of an area, so the caller then finds that instead of its old contents.
template <class T>
struct Param<T&> {
    void* address;
    T value{};

    explicit Param(void* at) : address(at) {}
    T& Get() { return value; }
    void WriteBack() { Write(address, value); }
    static constexpr bool Fits(CommandParam p) {
        return Holds<T>(p.kind) && !std::is_same_v<T, bool> && !p.isArray && p.isWritten;
    }
};

// Reads the caller's value first, so what the handler leaves alone goes back as it came.
template <class T>
struct Param<InOut<T>&> {
    void* address;
    InOut<T> held;

    explicit Param(void* at) : address(at), held{Read<T>(at)} {}
    InOut<T>& Get() { return held; }
    void WriteBack() { Write(address, held.value); }
    static constexpr bool Fits(CommandParam p) { return Param<T&>::Fits(p); }
};

// Hands the host's own variable to the handler, with no copy and no write-back: what the handler
// stores is there at once.
template <class Variable>
struct ArrayParam {
    Variable* variable;

    explicit ArrayParam(void* address) : variable(static_cast<Variable*>(address)) {}
    Variable& Get() { return *variable; }
    // A const variable must be declared as read and a non-const one as written; any other pairing
    // does not fit.
    static constexpr bool Fits(CommandParam p) { return p.isArray && p.isWritten != std::is_const_v<Variable>; }
};

template <>
struct Param<HostVariable&> : ArrayParam<HostVariable> {
    using ArrayParam::ArrayParam;
};

template <>
struct Param<const HostVariable&> : ArrayParam<const HostVariable> {
    using ArrayParam::ArrayParam;
};

template <>
struct Param<PointerParam> {
    PointerParam pointer;

    explicit Param(void* address) : pointer{address} {}
    PointerParam Get() { return pointer; }
    static constexpr bool Fits(CommandParam p) { return p.kind == ParamKind::Pointer; }
};

// A handler that takes a pointer is called even when the id finds no area, and must cope with
// null.
template <class Area>
struct Param<Area*> {
    Area* area;

    explicit Param(void* address) : area(AreaFindById<Area>(Read<int32_t>(address))) {}
    Area* Get() { return area; }
    // Row heights depend on texts, styles, columns and options, and not every command that sets one asks for a redraw.
    // A command that moved the areas that follow this one has them load their new days.
    void WriteBack() requires std::is_same_v<Area, CalendarArea> {
        if (!area) return;
        area->marks.rowHeightsDirty = true;
        AreaReloadFollowers(*area);
    }
    static constexpr bool Fits(CommandParam p) {
        return p.kind == (Area::kKind == AreaKind::Calendar ? ParamKind::Area : ParamKind::Picker);
    }
};

template <class Area>
requires std::is_same_v<Area, CalendarArea> || std::is_same_v<Area, MonthCalendarArea>
struct Param<Area&> : Param<Area*> {
    using Param<Area*>::Param;
    // Valid only after IsMissing has said no; CallHandler asks that before it calls Get on any
    // parameter.
    Area& Get() { return *this->area; }
    bool IsMissing() const { return !this->area; }
};

template <class P>
bool IsMissing(const P& param) {
    if constexpr (requires { param.IsMissing(); }) return param.IsMissing();
    return false;
}

template <class P>
void WriteBack(P& param) {
    // The check also honors the constraint on the area's WriteBack, so a date picker is passed
    // over here.
    if constexpr (requires { param.WriteBack(); }) param.WriteBack();
}

template <class P>
void ReportTo(P& param, ResultCode code) {
    // True for a calendar area taken by pointer or by reference, as the latter derives from the
    // former. Other parameters, date pickers included, report nothing.
    if constexpr (std::is_base_of_v<Param<CalendarArea*>, P>) {
        if (param.area && code != ResultCode::Ok) AreaReportFailure(*param.area, code);
    }
}

// ---- The answer ----

template <class T>
OrFailure<T> Outcome(T value) {
    return value;
}

template <class T>
OrFailure<T> Outcome(OrFailure<T> outcome) {
    return outcome;
}

// The code goes in twice: as the outcome's code, which gets reported, and as the number that the
// caller receives.
inline OrFailure<int32_t> Outcome(ResultCode code) {
    OrFailure<int32_t> outcome(code);
    outcome.value = ToNumber(code);
    return outcome;
}

// Passes on only the number, so the caller gets the code but the report does not see it.
inline OrFailure<int32_t> Outcome(Unreported result) {
    return ToNumber(result.code);
}

template <Answer answer, class T>
void WriteAnswer(void* slot, const T& value) {
    if constexpr (answer == Answer::Date || answer == Answer::Text) {
        static_assert(Holds<T>(answer == Answer::Date ? ParamKind::Date : ParamKind::Text));
        // For dates and texts the slot holds the address of the value, not the value itself.
        Write(WireRead<void*>(slot), value);
    } else if constexpr (answer == Answer::Picture) {
        // Without a picture the slot is left untouched.
        if (value != HostPicture::Null) WireWrite(slot, value);
    } else if constexpr (answer != Answer::None) {
        static_assert(kIsLong<T>);
        // Widened so that the whole 64-bit slot is set, not just its lower half.
        WireWrite(slot, static_cast<int64_t>(value));
    }
}

// ---- The call ----

template <Answer answer, class Result, class... Types, class... Params>
auto CallHandler(Result (*handler)(Types...), Params&... params) {
    // With no area among the parameters the fold is false, so such a handler always runs.
    const bool hasArea = !(IsMissing(params) || ...);
    if constexpr (std::is_void_v<Result>) {
        static_assert(answer == Answer::None, "the handler must return the command's answer");
        if (hasArea) handler(params.Get()...);
        return OrFailure<int32_t>();
    } else {
        if (hasArea) return Outcome(handler(params.Get()...));
        // decltype only asks for the type; the handler is not called here.
        decltype(Outcome(handler(params.Get()...))) empty;
        // Sets the value but not the code. StatusOrZero gets no such treatment and keeps the value
        // of an empty outcome.
        if constexpr (answer == Answer::Status) empty.value = ToNumber(ResultCode::NoSuchArea);
        return empty;
    }
}

template <class... Types, size_t... indexes>
std::tuple<Param<Types>...> ReadParams([[maybe_unused]] const HostParams& call, std::index_sequence<indexes...>) {
    // The braces pair each type with the address at its own position, so the handler's parameter
    // order must match the command's.
    return {Param<Types>(call.parameters[indexes])...};
}

template <Answer answer, class Result, class... Types>
void Run(Result (*handler)(Types...), const HostParams& call) {
    auto held = ReadParams<Types...>(call, std::index_sequence_for<Types...>());
    std::apply(
        [&](auto&... params) {
            // The outcome is held until failures are reported and results written back; the answer
            // goes into the slot last. These steps also run when the handler was skipped.
            const auto outcome = CallHandler<answer>(handler, params...);
            (ReportTo(params, outcome.code), ...);
            (WriteBack(params), ...);
            WriteAnswer<answer>(call.result, outcome.value);
        },
        held);
}

// For handlers that take the whole call: nothing is read, reported or written for them. The
// assertion keeps ordinary commands from losing those steps by accident.
template <Answer answer>
void Run(void (*handler)(const HostParams&), const HostParams& call) {
    static_assert(answer == Answer::AreaEvents);
    handler(call);
}

template <class Result, class... Types>
constexpr bool Fits(Result (*)(Types...), std::string_view parameters) {
    const CommandParams params = CommandParseParams(parameters);
    [[maybe_unused]] const CommandParam* param = params.begin();
    // The count is compared first, so param never steps past the declared parameters. For "x:L
    // y:D*", a handler taking int32_t and CalDate& fits; with a plain CalDate it does not, because
    // the star marks a result.
    return params.count == sizeof...(Types) && (Param<Types>::Fits(*param++) && ...);
}

// A handler of the whole call names no parameters, so it fits only an empty declaration.
constexpr bool Fits(void (*)(const HostParams&), std::string_view parameters) {
    return parameters.empty();
}

}  // namespace velto::frame
