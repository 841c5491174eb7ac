// Calling a command: laying out its parameters and taking back what it wrote.
#include <array>

#include "host/host.h"
#include "host/wire.h"

namespace host {
namespace {

using velto::Answer;
using velto::CommandParam;
using velto::ParamKind;

// A result that no command writes, to tell whether one has.
constexpr int64_t kUntouched = INT64_MIN;

struct Slot {
    alignas(8) char bytes[variable::kSize];
};

// Tells which parameters travel as a whole variable rather than in a plain form. Pack and Unpack
// both ask it, so pointerVariables must not change during a call, or a slot would be read in
// another layout than it was written.
bool IsVariable(const Host& host, CommandParam param) {
    return param.isArray || (param.kind == ParamKind::Blob && !param.isWritten) ||
           (param.kind == ParamKind::Pointer && host.pointerVariables);
}

template <class T>
T ValueOrEmpty(const Value& value) {
    // A missing value becomes the type's empty one; a value of any other type makes std::get
    // throw.
    return std::holds_alternative<Undefined>(value) ? T{} : std::get<T>(value);
}

void Pack(Host& host, CommandParam param, const Value& value, char* slot) {
    if (IsVariable(host, param)) return host.memory.NewVariable(slot, value);
    switch (param.kind) {
        case ParamKind::Real: {
            // A whole number is accepted for a real, so 3 is passed as 3.0.
            const auto* whole = std::get_if<int32_t>(&value);
            return Put<double>(slot, 0, whole ? *whole : ValueOrEmpty<double>(value));
        }
        case ParamKind::Date:
            return Put(slot, 0, ValueOrEmpty<Date>(value));
        case ParamKind::Text:
            return host.memory.NewText(slot, ValueOrEmpty<Text>(value));
        case ParamKind::Picture:
            // Anything but a picture goes in as id 0 without an allocation, and TakePicture turns
            // 0 back into no value.
            return Put(slot, 0,
                       std::holds_alternative<Picture>(value) ? host.memory.NewPicture(std::get<Picture>(value)) : 0);
        case ParamKind::Blob:
        case ParamKind::Pointer:
            // Blobs that are only read have left as variables above, so a blob here is one to be
            // written. It starts as zeros, and the caller's value is not passed on.
            return Put(slot, 0, std::array<char, kPointerSize>{});
        default:
            return Put(slot, 0, ValueOrEmpty<int32_t>(value));
    }
}

Text TakeText(Memory& memory, char* record) {
    // Copied before the record is disposed of.
    Text text(memory.ReadText(record));
    memory.DisposeText(record);
    return text;
}

Value TakePicture(Memory& memory, Id id) {
    if (id == 0) return Undefined{};
    Picture picture = memory.ReadPicture(id);
    memory.DisposePicture(id);
    return picture;
}

// Also gives back the memory of the parameter.
Value Unpack(Host& host, CommandParam param, char* slot) {
    if (IsVariable(host, param)) {
        // A parameter that is only read yields no value, but its variable is still cleared below.
        Value value = param.isWritten ? host.memory.ReadVariable(slot) : Undefined{};
        host.memory.ClearVariable(slot);
        return value;
    }
    switch (param.kind) {
        case ParamKind::Real:
            return Get<double>(slot);
        case ParamKind::Date:
            return Get<Date>(slot);
        case ParamKind::Text:
            return TakeText(host.memory, slot);
        case ParamKind::Picture:
            return TakePicture(host.memory, Get<Id>(slot));
        case ParamKind::Blob: {
            Blob blob{std::string(host.memory.Bytes(Get<Id>(slot)))};
            host.memory.DisposeHandle(Get<Id>(slot));
            return blob;
        }
        case ParamKind::Pointer:
            // The name is stored as a length byte followed by its characters: 3, then abc.
            return Pointer{{slot + kPointerName + 1, Get<uint8_t>(slot, kPointerName)}};
        default:
            return Get<int32_t>(slot);
    }
}

// Dates and texts are read from the record, other answers from the result itself.
Value TakeAnswer(Memory& memory, Answer answer, int64_t slot, char* record) {
    if (answer == Answer::Date) return Get<Date>(record);
    if (answer == Answer::Text) return TakeText(memory, record);
    if (slot == kUntouched) return Undefined{};
    if (answer == Answer::Picture) return TakePicture(memory, slot);
    // A result must fit in 32 bits with its sign: -1 passes, while 2147483648 is recorded as a
    // fault. So is any result of a command that has no answer.
    if (answer == Answer::None || slot != static_cast<int32_t>(slot)) memory.faults.push_back("a bad result");
    return static_cast<int32_t>(slot);
}

struct Signature {
    velto::CommandParams params;
    Answer answer = Answer::None;
};

// The table is parsed once, on the first call. An unknown command gets a signature without
// parameters or answer, so values given to it count as too many.
const Signature& SignatureOf(Cmd command) {
    static const auto kSignatures = [] {
        std::map<Cmd, Signature> signatures;
        for (const velto::CommandInfo& info : velto::kCommands) {
            signatures[info.selector] = {velto::CommandParseParams(info.parameters), info.answer};
        }
        return signatures;
    }();
    static const Signature kNone;
    const auto found = kSignatures.find(command);
    return found == kSignatures.end() ? kNone : found->second;
}

}  // namespace

Result Host::Invoke(Cmd command, std::vector<Value>& values) {
    const auto& [params, answer] = SignatureOf(command);
    if (values.size() > params.count) memory.faults.push_back("the caller gave too many parameters");
    // Missing parameters are added as default values. Surplus ones stay in the vector but are not
    // passed on.
    values.resize(std::max(values.size(), params.count));

    std::array<Slot, velto::kMostCommandParams> slots;
    std::array<void*, velto::kMostCommandParams> addresses{};
    for (size_t i = 0; i < params.count; ++i) {
        addresses[i] = slots[i].bytes;
        Pack(*this, params.items[i], values[i], slots[i].bytes);
    }
    char record[text::kSize] = {};
    // For a date or text the result is preset to the address of the record to fill; otherwise to
    // the mark by which TakeAnswer sees that nothing was written.
    int64_t result = answer == Answer::Date || answer == Answer::Text ? reinterpret_cast<intptr_t>(record) : kUntouched;

    entry_(static_cast<int32_t>(command), addresses.data(), nullptr, &result);

    for (size_t i = 0; i < params.count; ++i) {
        // Runs for read-only parameters too, because it releases what Pack allocated.
        Value value = Unpack(*this, params.items[i], slots[i].bytes);
        if (params.items[i].isWritten) values[i] = std::move(value);
    }
    return {TakeAnswer(memory, answer, result, record)};
}

}  // namespace host
