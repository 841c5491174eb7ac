// Sending events to the areas on a form.
#include <algorithm>

#include "host/host.h"
#include "host/wire.h"

namespace host {
namespace {

namespace event {
// Byte offsets in the event record. kData has eight bytes, 2 to 9, whose meaning depends on the
// event: a pointer to a data record, a device context or the wheel steps.
enum : size_t { kCode = 0, kData = 2, kPage = 10, kVisible = 14, kReply = 18, kSize = 20 };
}

// The record of a create or design-mode event, and that of a drop.
namespace data {
enum : size_t { kPage = 30, kWindow = 62, kDeviceContext = 70, kAreaSize = 80 };
enum : size_t { kFirstNumber = 38, kSecondNumber = 42, kScreenY = 48, kScreenX = 50, kName = 60, kDropSize = 106 };
}  // namespace data

constexpr int16_t kHorizontalWheel = 512;

std::vector<char> AreaData(const FormArea& area) {
    std::vector<char> record(data::kAreaSize);
    Put(record.data(), data::kPage, area.page);
    Put(record.data(), data::kWindow, area.window);
    Put(record.data(), data::kDeviceContext, area.deviceContext);
    return record;
}

// The length byte tells the name's whole length even when the record has no room for it.
std::vector<char> DropData(const Drop& drop) {
    std::vector<char> record(data::kDropSize);
    Put(record.data(), data::kFirstNumber, drop.firstNumber);
    Put(record.data(), data::kSecondNumber, drop.secondNumber);
    Put(record.data(), data::kScreenY, drop.screenY);
    Put(record.data(), data::kScreenX, drop.screenX);
    Put(record.data(), data::kName, static_cast<uint8_t>(drop.sourceName.size()));
    // After the length byte there is room for 106 - 60 - 1 = 45 bytes; a longer name is cut there.
    drop.sourceName.copy(&record[data::kName + 1], data::kDropSize - data::kName - 1);
    return record;
}

}  // namespace

// The id goes in by address, so the plug-in can write it; CreateArea learns the new area's id that
// way.
EventReply Host::Deliver(const FormArea& area, int64_t& id, const Event& event) {
    // Declared outside the conditions because the event record holds its address until the entry
    // point returns.
    std::vector<char> eventData;
    if (event.code == EventCode::Create || event.code == EventCode::DesignDraw) eventData = AreaData(area);
    if (event.drop) eventData = DropData(*event.drop);

    char record[event::kSize] = {};
    Put(record, event::kCode, event.code);
    if (!eventData.empty() && !event.withoutData) Put(record, event::kData, eventData.data());
    if (event.code == EventCode::Draw) Put(record, event::kData, area.deviceContext);
    if (event.code == EventCode::PageChange) Put(record, event::kPage, event.page);
    if (event.code == EventCode::Visibility) Put<int16_t>(record, event::kVisible, event.visible);
    if (event.code == EventCode::Wheel) {
        Put(record, event::kData, event.wheelSteps);
        // The reply field carries the direction in. It is also what is returned, so a plug-in that
        // leaves it alone appears to reply 512 to a horizontal wheel.
        Put<int16_t>(record, event::kReply, event.horizontal ? kHorizontalWheel : 0);
    }

    // A copy, so a change that the plug-in makes to the rectangle does not reach the stored area.
    Rect rect = area.rect;
    char name[text::kSize];
    memory.NewText(name, area.name);
    void* parameters[] = {record, &rect, name, &id, nullptr, name};
    int64_t result = 0;
    // Set before the call, because the plug-in asks for the key through a service while it handles
    // the event.
    currentKey_ = event.key;
    entry_(static_cast<int32_t>(area.kind), parameters, nullptr, &result);
    memory.DisposeText(name);
    return {Get<int64_t>(record, event::kData), Get<int16_t>(record, event::kReply)};
}

int32_t Host::CreateArea(const FormArea& area, bool withoutData) {
    int64_t id = 0;
    Deliver(area, id, {.code = EventCode::Create, .withoutData = withoutData});
    // An id still 0 means that no area was made, and nothing is stored. Until this line Send does
    // not find the area and would deliver an empty one.
    if (id != 0) areas[static_cast<int32_t>(id)] = area;
    return static_cast<int32_t>(id);
}

EventReply Host::Send(int32_t area, const Event& event) {
    const auto found = areas.find(area);
    int64_t id = area;
    return Deliver(found == areas.end() ? FormArea{} : found->second, id, event);
}

void Host::Resize(int32_t area, Rect rect) {
    // The new rectangle is stored first, since Send takes the area from the map.
    areas[area].rect = rect;
    Send(area, EventCode::NewRect);
}

bool Host::WantsRedraw(int32_t area) {
    return Send(area, EventCode::UpdateQuery).reply == 1;
}

}  // namespace host
