// A stand-in for the 4D host, for tests, the demo, fuzzers and benchmarks. One exists at a time.
//
//     host.Call(Cmd::AddUser, area, 1, u"Ada");
//     Longs ids;
//     host.Call(Cmd::GetUserIds, area, &ids);
#pragma once

#include <functional>
#include <map>

#include "commands/command_table.h"
#include "host/memory.h"
#include "host/xml.h"

namespace host {

using velto::Cmd;
using EntryPoint = void (*)(int32_t selector, void* parameters, void* data, void* result);

struct Rect {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;

    bool operator==(const Rect&) const = default;
};

// A plug-in area on a form.
struct FormArea {
    Cmd kind = Cmd::Calendar;
    Rect rect{};
    void* window = nullptr;
    void* deviceContext = nullptr;  // what it draws on
    int16_t page = 0;
    Text name = u"area";
};

enum class EventCode : int16_t {
    MouseDown = 1,
    MouseUp = 2,
    Key = 3,
    Draw = 6,
    Destroy = 17,
    Cursor = 18,
    FocusQuery = 20,
    FocusGained = 21,
    FocusLost = 22,
    NewRect = 25,
    DesignDraw = 26,
    HeightQuery = 28,
    Print = 29,
    EditUndo = 30,
    EditCut = 31,
    EditCopy = 32,
    EditPaste = 33,
    EditClear = 34,
    EditSelectAll = 35,
    EditRedo = 36,
    Wheel = 39,
    PageChange = 71,
    UpdateQuery = 72,
    DropQuery = 80,
    Drop = 82,
    Visibility = 86,
    Create = 602,
};

struct Drop {
    int16_t screenX = 0;
    int16_t screenY = 0;
    std::string sourceName{};
    int32_t firstNumber = 0;
    int16_t secondNumber = 0;
};

// Each code reads only the fields that it needs.
struct Event {
    EventCode code;
    int32_t key = 0;  // 0 for none
    int16_t wheelSteps = 0;
    bool horizontal = false;
    int16_t page = 0;
    bool visible = true;
    std::optional<Drop> drop{};
    bool withoutData = false;  // passes a null pointer in place of the event's data
};

struct EventReply {
    int64_t answer = 0;
    int16_t reply = 0;
};

// The parameters of a callback method.
struct MethodCall {
    int32_t area = 0;
    int32_t event = 0;
    int32_t value = 0;
    Date startDate;
    Date endDate;
    int32_t startTime = 0;
    int32_t endTime = 0;
    int32_t first = 0;
    int32_t second = 0;
};

using Method = std::function<Value(const MethodCall&)>;

struct Tip {
    Text text;
    bool isRtf = false;
    Rect rect;
};

class Host {
public:
    // Starts the plug-in, and shuts it down.
    explicit Host(EntryPoint entry);
    Host(const Host&) = delete;
    ~Host();

    void Start();
    void Shutdown();

    // Passes a pointer's target by reference, an enum or bool as its number. Parameters left out are empty.
    template <class... Arguments>
    Result Call(Cmd command, const Arguments&... arguments) {
        std::vector<Value> values{ToValue(arguments)...};
        Result result = Invoke(command, values);
        [[maybe_unused]] size_t index = 0;
        (WriteBack(arguments, values[index++]), ...);
        return result;
    }
    // Changes the values that the command writes.
    Result Invoke(Cmd command, std::vector<Value>& values);

    void DefineMethod(const Text& name, Method method);

    int32_t CreateArea(const FormArea& area, bool withoutData = false);
    // An id that the host has not made counts as a calendar area of no size.
    EventReply Send(int32_t area, const Event& event);
    EventReply Send(int32_t area, EventCode code) { return Send(area, Event{code}); }
    void Resize(int32_t area, Rect rect);
    bool WantsRedraw(int32_t area);

    // Everything that the plug-in has done wrong, and what it has not given back.
    std::vector<std::string> Faults() const;

    Memory memory;
    Xml xml;
    std::map<int32_t, FormArea> areas;

    // What the host tells the plug-in
    void* printerContext = nullptr;
    void* instance = nullptr;
    int16_t currentPage = 1;
    bool tipsEnabled = false;
    bool pointerVariables = true;  // else pointer parameters are bare values
    bool refuseHandles = false;    // as when memory is full: the plug-in gets no new handle

    // What the plug-in has told the host
    std::vector<Tip> tips;
    int64_t editMenuFlags = 0;
    int32_t redrawRequests = 0;

    std::function<void()> onTurn;           // the plug-in lets the host work during a drag
    std::function<void(int32_t)> onRedraw;  // without it the area gets a draw event

private:
    template <class T>
    static Value ToValue(const T& argument) {
        if constexpr (std::is_convertible_v<T, std::u16string_view>) {
            return Text(argument);
        } else if constexpr (std::is_pointer_v<T>) {
            return *argument;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, Result>) {
            return static_cast<int32_t>(argument);
        } else {
            return argument;
        }
    }

    template <class T>
    static void WriteBack(const T& argument, Value& value) {
        if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::u16string_view>) {
            *argument = std::move(std::get<std::remove_pointer_t<T>>(value));
        }
    }

    static int32_t Callback(int16_t service, void* block);
    void Serve(int16_t service, void* block);
    void RunMethod(void* block);
    void RunCommand(void* block);
    EventReply Deliver(const FormArea& area, int64_t& id, const Event& event);

    EntryPoint entry_;
    std::vector<std::pair<Text, Method>> methods_;
    std::vector<char*> commandParameters_;  // kept from command to command, so as not to allocate for each
    int32_t currentKey_ = 0;
};

}  // namespace host
