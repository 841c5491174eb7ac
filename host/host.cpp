// The host's life, and the services that the plug-in calls back for.
#include "host/host.h"

#include <algorithm>
#include <array>

#include "host/formats.h"
#include "host/wire.h"

namespace host {
namespace {

using namespace block;

enum Selector : int32_t { kStart = -1, kShutdown = -2 };

// Serve records a number without a case as a fault, so a new service needs an entry here and a
// case there.
enum Service : int16_t {
    kFormat = -47,
    kCapabilities = -56,
    kCurrentPage = -80,
    kYield = -93,
    kRunMethod = -118,
    kPrinter = -130,
    kGetTipsEnabled = -256,
    kSetTipsEnabled = -257,
    kShowTip = -305,
    kEditMenu = -307,
    kClearVariable = -410,
    kBlob = -424,
    kInstance = -432,
    kMemory = -434,
    kMethodNumber = -508,
    kFollowPage = -597,
    kNewText = -612,
    kSetText = -613,
    kDisposeText = -614,
    kReadText = -615,
    kKey = -616,
    kNewPicture = -617,
    kPictureAsMetafile = -619,
    kDisposePicture = -620,
    kRunCommand = -636,
    kPictureFormat = -671,
    kRedraw = -714,
    kPointerFromName = 513,
};

// The callback is given no context, so it finds its host here. The host built last gets the calls,
// hence one should live at a time.
Host* gHost = nullptr;

int64_t Param(const void* block, size_t offset) {
    return Get<int64_t>(block, offset);
}

void Answer(void* block, size_t offset, int64_t value) {
    Put(block, offset, value);
}

// Takes the offsets of a pointer and of a length in the block, not their values. The view refers
// to the plug-in's own bytes and lasts no longer than they do.
std::string_view BytesAt(const void* block, size_t pointer, size_t length) {
    return {Get<const char*>(block, pointer), static_cast<size_t>(Param(block, length))};
}

void ServeMemory(Memory& memory, bool refuseNew, void* block) {
    enum { kNew = 1, kDispose, kResize, kSize, kLock, kUnlock };
    constexpr int16_t kMemoryFull = -108;
    const Id handle = Get<Id>(block, kHandle);
    const int64_t call = Param(block, kP1);
    // A refused allocation shows in two places: the error field here and a handle of 0 below.
    if (call == kNew && refuseNew) Put(block, kError, kMemoryFull);
    if (call == kNew) Put(block, kHandle, refuseNew ? 0 : memory.NewHandle(Param(block, kP2)));
    if (call == kDispose) memory.DisposeHandle(handle);
    if (call == kResize) memory.Resize(handle, Param(block, kP2));
    // The size is returned in the field that carries the wanted size for a new handle or a resize.
    if (call == kSize) Answer(block, kP2, std::ssize(memory.Bytes(handle)));
    if (call == kLock) Put(block, kP3, memory.Lock(handle));
    if (call == kUnlock) memory.Unlock(handle);
}

void ServeBlob(Memory& memory, void* block) {
    constexpr int64_t kNew = 5;
    if (Param(block, kP1) == kNew) return Put(block, kHandle, memory.NewHandle(BytesAt(block, kP3, kP4)));
    const std::string_view bytes = memory.Bytes(Get<Id>(block, kHandle));
    // Without a buffer the plug-in learns just the length. With one, the whole blob is copied, so
    // the buffer must have room for all of it.
    if (char* buffer = Get<char*>(block, kP3)) bytes.copy(buffer, bytes.size());
    Answer(block, kP4, std::ssize(bytes));
}

void ServeFormat(void* block) {
    enum { kOfDate = 4, kOfNumber = 9 };
    // The buffer serves both ways: for a number it holds the pattern on entry, and it receives the
    // formatted text in every case.
    auto* buffer = reinterpret_cast<char16_t*>(At(block, kBuffer));
    const auto number = Get<int32_t>(block, kNumber);
    const Text text = Param(block, kP1) == kOfDate     ? FormatDate(Get<Date>(block, kDate), Param(block, kP2))
                      : Param(block, kP1) == kOfNumber ? FormatNumber(number, buffer)
                                                       : FormatTime(number, Param(block, kP2));
    // The text is complete before the buffer is overwritten, so the pattern can be read from it.
    // The copy returns the number of characters written, which is where the terminating zero goes;
    // the formats yield at most 63 characters, so 64 units are enough.
    buffer[text.copy(buffer, text.size())] = 0;
}

Picture PictureOfBytes(std::string_view bytes) {
    // Searched in order by how the bytes begin. The empty signature fits anything, so the search
    // always finds an entry; it must stay last, or those after it would never match.
    constexpr std::pair<std::string_view, std::u16string_view> kSignatures[] = {{"\x89PNG", u"image/png"},
                                                                                {"\xFF\xD8", u"image/jpeg"},
                                                                                {"BM", u"image/bmp"},
                                                                                {"GIF", u"image/gif"},
                                                                                {"II*", u"image/tiff"},
                                                                                {"<svg", u"image/svg+xml"},
                                                                                {"", u"application/octet-stream"}};
    // Without this, empty input would match the last signature and become a picture with one empty
    // format.
    if (bytes.empty()) return {};
    const auto* match = std::ranges::find_if(kSignatures, [&](auto& known) { return bytes.starts_with(known.first); });
    return {{{Text(match->second), std::string(bytes)}}};
}

void ServePictureFormat(Memory& memory, void* block) {
    const Picture& picture = memory.ReadPicture(Get<Id>(block, kPicture));
    // Formats are counted from 1. An index of 0 wraps round to the largest size_t, so the one
    // comparison below refuses it as well as an index past the end.
    const size_t index = Param(block, kP1) - 1;
    if (index >= picture.formats.size()) return Put<int16_t>(block, kError, -1);
    const PictureFormat& format = picture.formats[index];
    memory.NewText(At(block, kText), format.type);
    // A handle of 0 means that just the type is wanted. Otherwise the handle is resized before it
    // is locked, since the lock gives the address to copy to.
    if (const Id handle = Get<Id>(block, kHandle)) {
        memory.Resize(handle, format.bytes.size());
        format.bytes.copy(memory.Lock(handle), format.bytes.size());
        memory.Unlock(handle);
    }
}

void ServePointerFromName(Memory& memory, void* block) {
    // The length is capped to the room after the length byte, so the final resize pads the name
    // with zeros and never cuts it. Unpack reads a pointer's name from this same layout.
    const size_t length = std::min<size_t>(Get<uint8_t>(block, kName), kPointerSize - kPointerName - 1);
    std::string pointer(kPointerName, '\0');
    pointer.append(1, static_cast<char>(length)).append(At(block, kName + 1), length).resize(kPointerSize);
    Put(block, kHandle, memory.NewHandle(pointer));
}

}  // namespace

Host::Host(EntryPoint entry) : entry_(entry) {
    // Set before the start, because the plug-in may call back while it starts.
    gHost = this;
    Start();
}

Host::~Host() {
    // The global is cleared after this, so that the plug-in can still call back while it shuts
    // down. A host that was already shut down sends the event again here.
    Shutdown();
    gHost = nullptr;
}

void Host::Start() {
    constexpr size_t kVersion = 20, kCallback = 24;
    constexpr int32_t kExpectedVersion = 0x1400;
    // The record starts as zeros, so a plug-in that does not write the expected version is noticed
    // below.
    char init[kCallback + sizeof(void*)] = {};
    int64_t result = 0;
    Put(init, kCallback, &Callback);
    entry_(kStart, init, nullptr, &result);
    if (Get<int32_t>(init, kVersion) != kExpectedVersion) memory.faults.push_back("the start was not acknowledged");
}

void Host::Shutdown() {
    int64_t result = 0;
    entry_(kShutdown, nullptr, nullptr, &result);
    areas.clear();
}

// A method's number is its place in the order of definition, counted from 1.
void Host::DefineMethod(const Text& name, Method method) {
    methods_.emplace_back(name, std::move(method));
}

std::vector<std::string> Host::Faults() const {
    std::vector<std::string> faults = memory.faults;
    if (memory.LiveCount() > 0) faults.push_back(std::to_string(memory.LiveCount()) + " handles or texts leaked");
    if (xml.LiveCount() > 0) faults.push_back("an XML tree was not closed");
    return faults;
}

int32_t Host::Callback(int16_t service, void* block) {
    // The plug-in is told of a failure through the block, not through the returned value, which is
    // always 0.
    gHost->Serve(service, block);
    return 0;
}

// The handle holds ten variables in a row: the result at position 0, then the nine parameters. A
// parameter of another type than expected makes std::get throw.
void Host::RunMethod(void* block) {
    const Id handle = Get<Id>(block, kHandle);
    char* variables = memory.Lock(handle);
    const auto value = [&](size_t position) { return memory.ReadVariable(variables + position * variable::kSize); };
    const auto number = [&](size_t position) { return std::get<int32_t>(value(position)); };
    const MethodCall call{
        number(1), number(2), number(3), std::get<Date>(value(4)), std::get<Date>(value(5)), number(6),
        number(7), number(8), number(9)};
    // Taken as a copy, so it outlives a change to the list if the method defines another one while
    // it runs. A number outside the list makes at throw.
    const Method method = methods_.at(Param(block, kP1) - 1).second;
    memory.NewVariable(variables, method(call));
    memory.Unlock(handle);
}

// The parameters come as a handle of pointers to their variables, and the result is preset to no value.
void Host::RunCommand(void* block) {
    const Id handle = Get<Id>(block, kSource);
    const size_t count = Param(block, kP2);
    void* result = Get<void*>(block, kDestination);
    if (handle == 0) return memory.faults.push_back("a command was run without the handle of its parameters");
    const std::string_view bytes = memory.Bytes(handle);
    // With 8-byte pointers, three parameters need exactly 24 bytes. Checked before the copy below,
    // which fills a vector of that many pointers.
    if (bytes.size() != count * sizeof(char*)) {
        return memory.faults.push_back("the handle of a command's parameters does not hold their pointers");
    }
    if (!result || Get<Kind>(result, variable::kKind) != Kind::Undefined) {
        return memory.faults.push_back("a command's result was not preset to no value");
    }
    commandParameters_.resize(count);
    bytes.copy(reinterpret_cast<char*>(commandParameters_.data()), bytes.size());
    xml.Run(memory, Param(block, kP1), commandParameters_, result);
}

void Host::Serve(int16_t service, void* block) {
    constexpr int64_t kPointerVariables = 0x8000000;
    // Just an address, worked out for every service though few blocks hold a text there; it is
    // read or written in the cases that use it.
    char* const text = At(block, kText);
    switch (service) {
        case kMemory:
            return ServeMemory(memory, refuseHandles, block);
        case kBlob:
            return ServeBlob(memory, block);
        case kSetText:
            // Setting a text is disposing of the old one and then making a new one, hence the fall
            // through.
            memory.DisposeText(text);
            [[fallthrough]];
        case kNewText:
            return memory.NewText(text, Get<const char16_t*>(block, kHandle));
        case kReadText:
            return Put(block, kHandle, memory.ReadText(text).data());
        case kDisposeText:
            return memory.DisposeText(text);
        case kClearVariable:
            return memory.ClearVariable(Get<void*>(block, kSource));
        case kNewPicture:
            return Put(block, kPicture, memory.NewPicture(PictureOfBytes(BytesAt(block, kSource, kP1))));
        case kDisposePicture:
            return memory.DisposePicture(Get<Id>(block, kPicture));
        case kPictureFormat:
            return ServePictureFormat(memory, block);
        case kFormat:
            return ServeFormat(block);
        case kMethodNumber: {
            const std::u16string_view name = reinterpret_cast<const char16_t*>(At(block, kName));
            const auto found = std::ranges::find_if(methods_, [&](auto& method) { return method.first == name; });
            // 0 tells that no method has the name; the second one defined gives 2, from which
            // RunMethod subtracts 1 again.
            return Answer(block, kP1, found == methods_.end() ? 0 : found - methods_.begin() + 1);
        }
        case kRunMethod:
            return RunMethod(block);
        case kRunCommand:
            return RunCommand(block);
        case kYield:
            if (onTurn) onTurn();
            return;
        case kRedraw:
            // Counted even when a handler takes the request over. Without a handler the area is
            // drawn at once, inside the plug-in's own call, and Deliver then replaces the current
            // key with that of the draw event.
            ++redrawRequests;
            if (onRedraw) return onRedraw(Get<int32_t>(block, kP1));
            Send(Get<int32_t>(block, kP1), EventCode::Draw);
            return;
        case kShowTip:
            // The text and the rectangle are copied, so the recorded tip does not depend on the
            // plug-in's memory.
            return tips.push_back({Text(memory.ReadText(text)), Param(block, kP2) == 1, *Get<Rect*>(block, kP1)});
        case kGetTipsEnabled:
            return Answer(block, kP1, tipsEnabled);
        case kSetTipsEnabled:
            tipsEnabled = Param(block, kP1) == 1;
            return;
        case kEditMenu:
            editMenuFlags = Param(block, kP1);
            return;
        case kKey:
            // The first answer tells whether there is a key, the second which one; 0 stands for
            // none.
            Answer(block, kP1, currentKey_ != 0);
            return Answer(block, kP2, currentKey_);
        case kCurrentPage:
            return Answer(block, kP1, currentPage);
        case kPrinter:
            return Put(block, kHandle, printerContext);
        case kInstance:
            return Put(block, kHandle, instance);
        case kCapabilities:
            // The same setting makes IsVariable pass pointers as variables, so what the plug-in is
            // told agrees with how its parameters are laid out.
            return Answer(block, kP1, pointerVariables ? kPointerVariables : 0);
        case kPointerFromName:
            return ServePointerFromName(memory, block);
        // These are accepted and leave the block as it came; without their cases they would be
        // recorded as unknown.
        case kFollowPage:
        case kPictureAsMetafile:  // ours cannot convert one
            return;
        default:
            return memory.faults.push_back("unknown service " + std::to_string(service));
    }
}

}  // namespace host
