// The table of commands: the dispatcher, the manifest, the reference and the fuzzer are all made from it.
// It has no include guard; define COMMAND and include it.
//
//   COMMAND(selector, name, theme, handler,
//           parameters, answer, result codes,
//           summary)
//
// A parameter is name:kind, then [] for an array and * when the command writes it. The kinds are those of
// ParamKind. Selectors are fixed for ever: compiled 4D methods call commands by number.
// clang-format off

// ---- Areas ----

COMMAND(1, Calendar, Areas, AreaDispatchEvent,
        "", AreaEvents, "",
        "The calendar area, to be placed on a form.")
COMMAND(59, DatePicker, Areas, MonthCalHandleEvent,
        "", AreaEvents, "",
        "The date-picker area, to be placed on a form.")
COMMAND(29, CreateOffscreenArea, Areas, CmdCreateOffscreenArea,
        "width:L height:L", Long, "",
        "Makes a calendar area without a window, for picture export, and answers its id; 0 unless both sizes are at least 1.")
COMMAND(30, FreeArea, Areas, AreaFree,
        "area:A", None, "",
        "Frees a calendar area.")
COMMAND(177, ListAreaIds, Areas, CmdListAreaIds,
        "ids:L[]*", None, "",
        "The ids of all areas of both kinds.")
COMMAND(178, AreaExists, Areas, CmdAreaExists,
        "id:L", Long, "",
        "1 when an area of either kind has the id.")
COMMAND(2, Redraw, Areas, CmdRedraw,
        "area:A", None, "",
        "Marks the area for redrawing.")
COMMAND(12, Reload, Areas, AreaReload,
        "area:A", None, "",
        "Removes links, groups and the appointments of reloading calendars, then sends the Reload event.")

// ---- Events ----

COMMAND(10, SetCallbackMethod, Events, CmdSetCallbackMethod,
        "area:A method:T", None, "",
        "Names the method that hears the area's events; an empty or unknown name stops them.")
COMMAND(11, GetCallbackMethod, Events, CmdGetCallbackMethod,
        "area:A", Text, "",
        "The name of the callback method.")
COMMAND(82, EnableEvent, Events, CmdEnableEvent,
        "area:A event:L on:L", None, "",
        "Switches an event on (1) or off.")
COMMAND(83, IsEventEnabled, Events, CmdIsEventEnabled,
        "area:A event:L", Long, "",
        "1 when the event is switched on.")
COMMAND(189, SuppressEvent, Events, CmdSuppressEvent,
        "area:A event:L", None, "",
        "Holds an event back until the end of the next mouse press.")
COMMAND(116, GetEventOccurrence, Events, CmdGetEventOccurrence,
        "area:A", Long, "",
        "In the callback method: the number of the occurrence that the event is about, else 0.")
COMMAND(125, GetEventOldValues, Events, CmdGetEventOldValues,
        "area:A startDate:D* startTime:H* endDate:D* endTime:H* allDay:L* users:L[]*", None, "",
        "In the callback method: what the moved or resized appointment was before.")

// ---- Options ----

COMMAND(48, GetOption, Options, CmdGetOption,
        "area:A option:L", Long, "",
        "Reads an option.")
COMMAND(49, SetOption, Options, CmdSetOption,
        "area:A option:L value:L", None, "",
        "Writes an option; a value that it does not accept is ignored.")

// ---- View ----

COMMAND(13, SetView, View, CmdSetView,
        "area:A view:L", None, "",
        "Chooses the view, 1 to 9, and empties the side-table cells. A new view reloads the area, as Reload does, unless ReloadOnRangeChange is off: the callback method hears the Reload event, and the reloading calendars (at first the default one) are emptied even where no method hears it.")
COMMAND(14, GetView, View, CmdGetView,
        "area:A", Long, "",
        "The view, 1 to 9.")
COMMAND(6, SetDisplayedDate, View, CmdSetDisplayedDate,
        "area:A date:D", None, "-32",
        "Sets the date from which the view's range is worked out; a date outside 1970 to 7 February 2106 is refused. A date that moves the range reloads the area, as Reload does, unless ReloadOnRangeChange is off: the callback method hears the Reload event, and the reloading calendars (at first the default one) are emptied even where no method hears it.")
COMMAND(7, GetDisplayedDate, View, CmdGetDisplayedDate,
        "area:A", Date, "",
        "The displayed date.")
COMMAND(36, GetDisplayedRange, View, CmdGetDisplayedRange,
        "area:A startDate:D* startTime:H* endDate:D* endTime:H*", None, "",
        "All the days of the view, whether scrolled into sight or not.")
COMMAND(92, GetVisibleRange, View, CmdGetVisibleRange,
        "area:A startDate:D* startTime:H* endDate:D* endTime:H*", None, "",
        "The part of the displayed range that is in sight.")
COMMAND(58, SetDayCount, View, CmdSetDayCount,
        "area:A days:L", None, "",
        "Sets the number of displayed days, 1 to 10,000. A new number reloads the area, as Reload does, unless ReloadOnRangeChange is off: the callback method hears the Reload event, and the reloading calendars (at first the default one) are emptied even where no method hears it.")
COMMAND(74, GetDayCount, View, CmdGetDayCount,
        "area:A", Long, "",
        "The number of displayed days.")
COMMAND(84, SetVisibleDays, View, CmdSetVisibleDays,
        "area:A days:L", None, "",
        "Sets how many days are in sight at once; 0 for all. What is in the middle stays there.")
COMMAND(85, GetVisibleDays, View, CmdGetVisibleDays,
        "area:A", Long, "",
        "How many days are in sight at once.")
COMMAND(8, SetVisibleHours, View, CmdSetVisibleHours,
        "area:A hours:L", None, "",
        "Sets how many hours are in sight at once, 1 to 24.")
COMMAND(9, GetVisibleHours, View, CmdGetVisibleHours,
        "area:A", Long, "",
        "The whole hours in sight at once.")
COMMAND(163, SetVisibleSeconds, View, CmdSetVisibleSeconds,
        "area:A seconds:L", None, "",
        "Sets the time in sight at once, 3,600 to 86,400 seconds.")
COMMAND(164, GetVisibleSeconds, View, CmdGetVisibleSeconds,
        "area:A", Long, "",
        "The time in sight at once, in seconds.")
COMMAND(17, SetFirstVisibleTime, View, CmdSetFirstVisibleTime,
        "area:A time:H", None, "",
        "Scrolls the time grid to a time of day.")
COMMAND(18, GetFirstVisibleTime, View, CmdGetFirstVisibleTime,
        "area:A", Time, "",
        "The time of day at the top of the time grid.")
COMMAND(151, SetDayWindow, View, CmdSetDayWindow,
        "area:A start:H end:H", StatusOrZero, "-24",
        "Limits the part of the day that can be scrolled to. It must hold the first visible time and the visible hours.")
COMMAND(152, GetDayWindow, View, CmdGetDayWindow,
        "area:A start:H* end:H*", None, "",
        "The part of the day that can be scrolled to.")
COMMAND(21, SetWeekStartsMonday, View, CmdSetWeekStartsMonday,
        "area:A monday:L", None, "",
        "Weeks start on Monday (1) or on Sunday. A change reloads the area, as Reload does, unless ReloadOnRangeChange is off: the callback method hears the Reload event, and the reloading calendars (at first the default one) are emptied even where no method hears it.")
COMMAND(86, SetMonthWeekRows, View, CmdSetMonthWeekRows,
        "area:A rows:L", None, "",
        "Sets the week rows of the month grid, up to 28; 0 for as many as the month needs. Every call, even with the number that it has, reloads the area, as Reload does, unless ReloadOnRangeChange is off: the callback method hears the Reload event, and the reloading calendars (at first the default one) are emptied even where no method hears it.")
COMMAND(87, GetMonthWeekRows, View, CmdGetMonthWeekRows,
        "area:A", Long, "",
        "The week rows of the month grid as set.")
COMMAND(88, SetMonthDaysPerWeek, View, CmdSetMonthDaysPerWeek,
        "area:A days:L", None, "",
        "Shows only the first days of each week in the month grid, 1 to 7.")
COMMAND(89, GetMonthDaysPerWeek, View, CmdGetMonthDaysPerWeek,
        "area:A", Long, "",
        "The day columns of the month grid.")
COMMAND(90, SetDaysPerUser, View, CmdSetDaysPerUser,
        "area:A days:L", None, "",
        "Sets the days inside each user column. A new number reloads the area, as Reload does, unless ReloadOnRangeChange is off: the callback method hears the Reload event, and the reloading calendars (at first the default one) are emptied even where no method hears it.")
COMMAND(35, SetUsersPerPage, View, CmdSetUsersPerPage,
        "area:A users:L", None, "",
        "Sets how many user columns or blocks are in sight at once.")
COMMAND(99, GotoDate, View, CmdGotoDate,
        "area:A date:D", Status, "-11 -12",
        "Scrolls a displayed day to the left edge.")
COMMAND(79, ScrollToUser, View, CmdScrollToUser,
        "area:A user:L", StatusOrZero, "-3",
        "Scrolls to a user's column or row; 0 for the first.")

// ---- Editing ----

COMMAND(25, SetTimeStep, Editing, CmdSetTimeStep,
        "area:A seconds:L", None, "",
        "Sets the step to which dragging snaps, up to 3,600 seconds.")
COMMAND(26, GetTimeStep, Editing, CmdGetTimeStep,
        "area:A", Long, "",
        "The step to which dragging snaps.")
COMMAND(39, SetSelectionMode, Editing, CmdSetSelectionMode,
        "area:A mode:L", None, "",
        "Lets the user select nothing (0), one appointment (1) or several (2).")
COMMAND(40, GetSelectionMode, Editing, CmdGetSelectionMode,
        "area:A", Long, "",
        "The selection mode.")
COMMAND(81, SetEditRange, Editing, CmdSetEditRange,
        "area:A startDate:D startTime:H endDate:D endTime:H", None, "",
        "In the callback method, as a drag begins: limits where it may go.")
COMMAND(28, SetTipsEnabled, Editing, CmdSetTipsEnabled,
        "area:A on:L", None, "",
        "Shows (1) or hides the tips of appointments.")

// ---- Formats ----

COMMAND(22, SetHostDateFormat, Formats, CmdSetHostDateFormat,
        "area:A format:L", None, "",
        "Chooses 4D's date format for day headers without a pattern; a number outside -32,768 to 32,767 is ignored.")
COMMAND(57, SetHostTimeFormat, Formats, CmdSetHostTimeFormat,
        "area:A format:L", None, "",
        "Chooses 4D's time format for times without a pattern; a number outside -32,768 to 32,767 is ignored.")
COMMAND(23, SetMonthNames, Formats, CmdSetMonthNames,
        "area:A names:T[]", None, "",
        "Sets the twelve month names.")
COMMAND(24, SetDayNames, Formats, CmdSetDayNames,
        "area:A names:T[]", None, "",
        "Sets the seven weekday names, Monday first.")
COMMAND(94, SetDayHeaderFormats, Formats, CmdSetDayHeaderFormats,
        "area:A patterns:T[]", None, "",
        "Gives patterns for day headers, of which the widest that fits is used.")
COMMAND(157, SetFormatText, Formats, CmdSetFormatText,
        "area:A format:L pattern:T", None, "",
        "Sets one of the fifteen date and time patterns.")
COMMAND(158, GetFormatText, Formats, CmdGetFormatText,
        "area:A format:L", Text, "",
        "One of the fifteen date and time patterns.")
COMMAND(96, SetTitleText, Formats, CmdSetTitleText,
        "area:A text:T", None, "",
        "Sets the title of the month grid; empty for month and year.")
COMMAND(211, SetLabelText, Formats, CmdSetLabelText,
        "area:A text:T", None, "",
        "Sets the label beside a timeline's current-time line.")

// ---- Appearance ----

COMMAND(140, SetColor, Appearance, CmdSetColor,
        "area:A slot:L item:L red:L green:L blue:L", None, "-2 -3 -20 -26 -28",
        "Sets a colour, in channels of 0 to 65,535. A negative channel resets it, and one above 65,535 leaves the colour as it was; item 0 means every item.")
COMMAND(141, GetColor, Appearance, CmdGetColor,
        "area:A slot:L item:L red:L* green:L* blue:L*", None, "-2 -3 -20 -25 -26 -28",
        "Reads a colour.")
COMMAND(154, SetKeyedColor, Appearance, CmdSetKeyedColor,
        "area:A slot:L item:L row:L red:L green:L blue:L", None, "-2 -3 -20 -26 -28",
        "Sets a colour as SetColor does; the row chooses a column's cell, which is made when it is missing.")
COMMAND(155, GetKeyedColor, Appearance, CmdGetKeyedColor,
        "area:A slot:L item:L row:L red:L* green:L* blue:L*", None, "-2 -3 -20 -25 -26 -28",
        "Reads a colour; the row chooses a column's cell.")
COMMAND(205, SetColorWithOpacity, Appearance, CmdSetColorWithOpacity,
        "area:A slot:L item:L row:L red:L green:L blue:L opacity:R", None, "-2 -3 -20 -26 -28",
        "Sets a colour as SetKeyedColor does, with an opacity in percent.")
COMMAND(208, GetColorWithOpacity, Appearance, CmdGetColorWithOpacity,
        "area:A slot:L item:L row:L red:L* green:L* blue:L* opacity:R*", None, "-2 -3 -20 -25 -26 -28",
        "Reads a colour and its opacity in percent.")
COMMAND(222, SetLineDash, Appearance, CmdSetLineDash,
        "area:A line:L offset:R lengths:R[]", None, "",
        "Sets the dashes and gaps of major grid lines (11), minor grid lines (12) or day separators (30); none for solid.")
COMMAND(223, SetLineWidth, Appearance, CmdSetLineWidth,
        "area:A line:L width:R", None, "",
        "Sets the width of major grid lines (11), minor grid lines (12) or day separators (30).")
COMMAND(44, SetRoundedCorners, Appearance, CmdSetRoundedCorners,
        "area:A on:L", None, "",
        "Rounds (1) the corners of boxes and bars.")
COMMAND(45, SetCornerRadius, Appearance, CmdSetCornerRadius,
        "area:A size:L", None, "",
        "Sets how round the corners are, 1 to 20; another size is ignored.")
COMMAND(108, SetAppointmentShadow, Appearance, CmdSetAppointmentShadow,
        "area:A x:L y:L unused:L", None, "",
        "Gives filled boxes a shadow when both offsets are above 0. An offset outside -32,768 to 32,767 pixels is ignored.")
COMMAND(37, SetDimOverlay, Appearance, CmdSetDimOverlay,
        "area:A on:L", None, "",
        "Dims (1) everything but the undimmed appointments.")
COMMAND(38, AddUndimmedAppointment, Appearance, CmdAddUndimmedAppointment,
        "area:A key:L", None, "",
        "Keeps an appointment clear of the dim overlay.")
COMMAND(161, RemoveUndimmedAppointment, Appearance, CmdRemoveUndimmedAppointment,
        "area:A key:L", None, "",
        "Lets the overlay dim an appointment again; 0 for all.")

// ---- Appointments ----

COMMAND(4, AddAppointment, Appointments, CmdAddAppointment,
        "area:A key:L title:T text:T allDay:L startDate:D startTime:H endDate:D endTime:H user:L", Status, "-4 -32",
        "Adds an appointment to the default calendar; user 0 for none. It must start between 1970 and 7 February 2106, 06:28:15, where timestamps end, and end in 1970 or later; a later end stops there.")
COMMAND(5, RemoveAppointment, Appointments, CmdRemoveAppointment,
        "area:A key:L", Status, "-2",
        "Removes an appointment with its occurrences and links.")
COMMAND(75, CountAppointments, Appointments, CmdCountAppointments,
        "area:A", Long, "",
        "The number of appointments, without occurrences.")
COMMAND(95, AppointmentExists, Appointments, CmdAppointmentExists,
        "area:A key:L", Long, "",
        "1 when an appointment has the key.")
COMMAND(106, GetAppointmentProperty, Appointments, CmdGetAppointmentProperty,
        "area:A key:L property:L number:R* text:T* date:D*", Status, "-2",
        "Reads a property into the parameter of its kind.")
COMMAND(107, SetAppointmentProperty, Appointments, CmdSetAppointmentProperty,
        "area:A key:L property:L number:R text:T date:D", Status, "-2 -17 -29 -31 -32",
        "Writes a property from the parameter of its kind; key 0 for every appointment. A date or time that moves a start out of 1970 to 7 February 2106, or an end before 1970, is refused with -32. A new start of a series keeps the occurrences that it leaves out as they were set.")
COMMAND(170, SetAppointmentUsers, Appointments, CmdSetAppointmentUsers,
        "area:A key:L users:L[]", None, "",
        "Replaces the users that an appointment belongs to.")
COMMAND(171, GetAppointmentUsers, Appointments, CmdGetAppointmentUsers,
        "area:A key:L users:L[]*", None, "",
        "The users that an appointment belongs to.")
COMMAND(41, SelectAppointments, Appointments, CmdSelectAppointments,
        "area:A keys:L[] mode:L", None, "",
        "Makes the appointments the selection (0), adds them to it (1) or takes them out (2).")
COMMAND(42, GetSelectedAppointments, Appointments, CmdGetSelectedAppointments,
        "area:A keys:L[]*", None, "",
        "The keys of the selected appointments.")
COMMAND(162, GetSelectedOccurrences, Appointments, CmdGetSelectedOccurrences,
        "area:A keys:L[]* occurrences:L[]*", None, "",
        "The keys of the selected appointments and their occurrence numbers.")
COMMAND(183, SetAppointmentGradient, Appointments, CmdSetAppointmentGradient,
        "area:A key:L offsets:R[] red:R[] green:R[] blue:R[] alpha:R[]", None, "",
        "Sets the stops of an appointment's own gradient.")

// ---- StyledText ----

COMMAND(185, SetStyledText, StyledText, CmdSetStyledText,
        "area:A which:L key:L markup:T", None, "-2",
        "Sets the title (1), text (2) or tip (3) from 4D's multi-style markup.")
COMMAND(186, ClearStyledText, StyledText, CmdClearStyledText,
        "area:A which:L key:L", None, "-2",
        "Drops the styles of a text and keeps its words.")
COMMAND(187, CountStyledRuns, StyledText, CmdCountStyledRuns,
        "area:A which:L key:L", Long, "-2",
        "The number of styled runs in a text.")
COMMAND(188, AddStyledRun, StyledText, CmdAddStyledRun,
        "area:A which:L key:L first:L last:L font:T size:L style:L red:L green:L blue:L opacity:R", None, "-2 -24",
        "Styles a range of characters, counted from 1, in a size of up to 32,767 pixels (0 keeps the text's own), flags as for AddStyle, and channels of 0 to 65,535. Another size, flag or channel is ignored.")

// ---- Recurrence ----

COMMAND(110, SetRecurrenceFrequency, Recurrence, CmdSetRecurrenceFrequency,
        "area:A key:L frequency:L", None, "",
        "Starts a new rule: none (0), every second (1), minute (2), hour (3), day (4), week (5), month (6) or year (7).")
COMMAND(117, GetRecurrenceFrequency, Recurrence, CmdGetRecurrenceFrequency,
        "area:A key:L", Long, "",
        "The frequency of the rule.")
COMMAND(112, SetRecurrenceInterval, Recurrence, CmdSetRecurrenceInterval,
        "area:A key:L interval:L", None, "",
        "Repeats only every so many days, weeks or other units.")
COMMAND(118, GetRecurrenceInterval, Recurrence, CmdGetRecurrenceInterval,
        "area:A key:L", Long, "",
        "The interval of the rule.")
COMMAND(111, SetRecurrenceCount, Recurrence, CmdSetRecurrenceCount,
        "area:A key:L count:L", None, "",
        "Ends the series after so many instances, the first included, in place of an end date.")
COMMAND(120, GetRecurrenceCount, Recurrence, CmdGetRecurrenceCount,
        "area:A key:L", Long, "",
        "The number of instances; 0 for no limit.")
COMMAND(113, SetRecurrenceEnd, Recurrence, CmdSetRecurrenceEnd,
        "area:A key:L date:D", None, "",
        "Ends the series on a date, in place of a count.")
COMMAND(119, GetRecurrenceEnd, Recurrence, CmdGetRecurrenceEnd,
        "area:A key:L", Date, "",
        "The date on which the series ends.")
COMMAND(114, SetRecurrenceDays, Recurrence, CmdSetRecurrenceDays,
        "area:A key:L days:L[]", None, "",
        "Sets the weekdays of a weekly rule, or the packed entries of a monthly or yearly one.")
COMMAND(122, GetRecurrenceDays, Recurrence, CmdGetRecurrenceDays,
        "area:A key:L days:L[]*", None, "",
        "The weekdays or packed entries of the rule.")
COMMAND(115, SetRecurrenceExceptions, Recurrence, CmdSetRecurrenceExceptions,
        "area:A key:L starts:L[]", None, "",
        "Leaves out the occurrences that start at these timestamps. When the user moves the series, or resizes its start, they move with it, as the method reads them in the Moved or Resized event, and go back if it refuses; a start written by SetAppointmentProperty leaves them as they are.")
COMMAND(123, GetRecurrenceExceptions, Recurrence, CmdGetRecurrenceExceptions,
        "area:A key:L starts:L[]*", None, "",
        "The timestamps of the occurrences left out.")
COMMAND(124, GetOccurrenceDates, Recurrence, CmdGetOccurrenceDates,
        "area:A key:L occurrence:L startDate:D* startTime:H* endDate:D* endTime:H* leftOut:L*", None, "-2",
        "When an occurrence takes place; 1 is the first repetition.")

// ---- Groups ----

COMMAND(207, AddGroup, Groups, CmdAddGroup,
        "area:A keys:R[]", Long, "-2",
        "Groups appointments so that they share a lane, and answers the group's id.")
COMMAND(209, RemoveGroup, Groups, CmdRemoveGroup,
        "area:A group:L", None, "-29",
        "Dissolves a group; 0 for all.")
COMMAND(210, SetGroupOption, Groups, CmdSetGroupOption,
        "area:A group:L option:L value:R", None, "-29",
        "Sets whether the members follow the one that is dragged (1); a value of 1 means yes.")

// ---- Links ----

COMMAND(97, AddLink, Links, CmdAddLink,
        "area:A link:L fromKey:L toKey:L type:L", Status, "-2 -21",
        "Links two tasks: finish to start (1), start to start (2), finish to finish (3) or start to finish (4).")
COMMAND(98, RemoveLink, Links, CmdRemoveLink,
        "area:A link:L", Status, "-10",
        "Removes a link.")
COMMAND(137, SetLinkType, Links, CmdSetLinkType,
        "area:A link:L type:L", StatusOrZero, "-10 -21",
        "Changes the type of a link.")
COMMAND(138, GetLinkType, Links, CmdGetLinkType,
        "area:A link:L", Long, "-10",
        "The type of a link.")
COMMAND(135, SetSelectedLink, Links, CmdSetSelectedLink,
        "area:A link:L", StatusOrZero, "-10",
        "Selects a link; 0 for none.")
COMMAND(134, GetSelectedLink, Links, CmdGetSelectedLink,
        "area:A", Long, "",
        "The selected link, or 0.")
COMMAND(142, RescheduleByLinks, Links, AreaRescheduleByLinks,
        "area:A", None, "",
        "Moves tasks until every link holds and parents span their children, and reports each move.")

// ---- Calendars ----

COMMAND(104, AddCalendar, Calendars, CmdAddCalendar,
        "area:A calendar:L", StatusOrZero, "-15",
        "Adds a calendar: a set of appointments that is shown, cleared and exchanged together. Calendar 0, which stands for all of them, is refused.")
COMMAND(109, RemoveCalendar, Calendars, CmdRemoveCalendar,
        "area:A calendar:L", StatusOrZero, "-15",
        "Removes a calendar and its appointments. The default calendar, -1, stays.")
COMMAND(105, ClearCalendar, Calendars, CmdClearCalendar,
        "area:A calendar:L", None, "",
        "Removes the appointments of a calendar.")
COMMAND(93, GetCalendarIds, Calendars, CmdGetCalendarIds,
        "area:A calendars:L[]*", None, "",
        "The ids of the calendars.")
COMMAND(101, SetCalendarOption, Calendars, CmdSetCalendarOption,
        "area:A calendar:L option:L value:L unused:T", None, "-15",
        "Sets whether a calendar is visible (1) or emptied by a reload (2).")
COMMAND(219, GetCalendarOption, Calendars, CmdGetCalendarOption,
        "area:A calendar:L option:L value:L* unused:T*", None, "-15",
        "Reads an option of a calendar.")
COMMAND(121, GetAppointmentIds, Calendars, CmdGetAppointmentIds,
        "area:A calendar:L keys:L[]*", None, "-15",
        "The keys in a calendar; 0 for all calendars, -1 for the rows of the Gantt view.")

// ---- ICalendar ----

COMMAND(91, ImportICalendar, ICalendar, CmdImportICalendar,
        "area:A utf8:B calendar:L", StatusOrZero,
        "-15 -1001 -1002 -1003 -1005 -1006 -1007 -1008 -1009 -1010 -1011 -1013 -1014 -1016 -1017 -1018 -1019",
        "Adds the events of an iCalendar file to a calendar; after a failure none is added.")
COMMAND(146, ExportICalendar, ICalendar, CmdExportICalendar,
        "area:A calendar:L utf8:B*", StatusOrZero, "-15 -1016",
        "Writes a calendar as an iCalendar file.")
COMMAND(193, ExportICalendarText, ICalendar, CmdExportICalendarText,
        "area:A calendar:L text:T*", StatusOrZero, "-15 -1016",
        "Writes a calendar as iCalendar text.")

// ---- TimeZones ----

COMMAND(143, GetTimeZoneNames, TimeZones, CmdGetTimeZoneNames,
        "names:T[]*", None, "",
        "The names of the built-in time zones.")
COMMAND(160, GetSystemTimeZone, TimeZones, CmdGetSystemTimeZone,
        "zone:T*", None, "",
        "The time zone that Windows is set to.")
COMMAND(144, SetTimeZone, TimeZones, CmdSetTimeZone,
        "area:A zone:T", Status, "-22",
        "Sets the area's time zone, by its IANA or Windows name; UTC leaves it without one.")
COMMAND(145, GetTimeZone, TimeZones, CmdGetTimeZone,
        "area:A zone:T*", Status, "",
        "The area's time zone.")
COMMAND(159, ConvertTimeZone, TimeZones, CmdConvertTimeZone,
        "fromZone:T toZone:T date:D* time:H*", Status, "-22 -32",
        "Converts a date and time in place; an empty zone is UTC. A moment before 1970 or after 7 February 2106, 06:28:15, where timestamps end, is refused and stays as it was.")
COMMAND(194, SetUserTimeZone, TimeZones, CmdSetUserTimeZone,
        "area:A user:L zone:T", None, "-3 -22 -27",
        "Gives a user a time zone of their own.")
COMMAND(195, GetUserTimeZone, TimeZones, CmdGetUserTimeZone,
        "area:A user:L", Text, "-3",
        "A user's time zone.")
COMMAND(196, GetUserTimeOffset, TimeZones, CmdGetUserTimeOffset,
        "area:A user:L", Long, "-3",
        "The seconds from the area's time zone to the user's on the first day in sight.")

// ---- Users ----

COMMAND(32, AddUser, Users, CmdAddUser,
        "area:A user:L name:T", Status, "-8",
        "Adds a user: a person, room or machine with a column or row of its own.")
COMMAND(33, RemoveUser, Users, CmdRemoveUser,
        "area:A user:L", Status, "-3",
        "Removes a user; the appointments stay.")
COMMAND(34, ClearUsers, Users, CmdClearUsers,
        "area:A", None, "",
        "Removes every user.")
COMMAND(206, GetUserIds, Users, CmdGetUserIds,
        "area:A users:L[]*", None, "",
        "The ids of the users, in order.")
COMMAND(200, SetUserProperty, Users, CmdSetUserProperty,
        "area:A user:L property:L number:R text:T", Status, "-3 -17 -22 -27 -31",
        "Writes a user property.")
COMMAND(201, GetUserProperty, Users, CmdGetUserProperty,
        "area:A user:L property:L number:R* text:T*", Status, "-3",
        "Reads a user property.")
COMMAND(197, SetUserPicture, Users, CmdSetUserPicture,
        "area:A user:L picture:L", None, "-3 -17",
        "Gives a user one of the area's pictures.")
COMMAND(180, SetUserRowHeight, Users, CmdSetUserRowHeight,
        "area:A user:L height:L", None, "-3",
        "Fixes the height of a user's row; 0 to follow the appointments.")
COMMAND(136, GetUserRowHeight, Users, CmdGetUserRowHeight,
        "area:A user:L", Long, "-3",
        "The height that a user's lanes take at 20 pixels each; for user 0, the height of all rows.")

// ---- Columns ----

COMMAND(127, AddColumn, Columns, CmdAddColumn,
        "area:A column:L width:L title:T secondTitle:T alignment:L", Status, "-7 -19",
        "Adds a column to the side table, at least 5 pixels wide; a narrower width is ignored, and nothing is added.")
COMMAND(128, RemoveColumn, Columns, CmdRemoveColumn,
        "area:A column:L", Status, "-20 -30",
        "Removes a column; 0 for all but the first.")
COMMAND(220, GetColumnIds, Columns, CmdGetColumnIds,
        "area:A columns:L[]*", None, "",
        "The ids of the columns; the first is -1.")
COMMAND(139, SetColumnProperty, Columns, CmdSetColumnProperty,
        "area:A column:L property:L number:L text:T", Status, "-20",
        "Writes a column property.")
COMMAND(148, GetColumnProperty, Columns, CmdGetColumnProperty,
        "area:A column:L property:L number:L* text:T*", Status, "-20",
        "Reads a column property.")
COMMAND(129, SetColumnCell, Columns, CmdSetColumnCell,
        "area:A column:L row:L text:T", Status, "-20",
        "Sets a cell's text. The row is a task's key, a user's id, or the number of a day or month row.")
COMMAND(130, GetColumnCell, Columns, CmdGetColumnCell,
        "area:A column:L row:L text:T*", Status, "-20",
        "A cell's text.")
COMMAND(149, SetColumnCells, Columns, CmdSetColumnCells,
        "area:A column:L rows:L[] texts:T[]", Status, "-20 -23",
        "Sets the texts of several cells.")
COMMAND(150, GetColumnCells, Columns, CmdGetColumnCells,
        "area:A column:L rows:L[]* texts:T[]*", Status, "-20",
        "All the cells of a column.")
COMMAND(131, ClearColumnCells, Columns, CmdClearColumnCells,
        "area:A column:L", Status, "-20",
        "Removes the cells of a column.")
COMMAND(132, SetColumnCellPicture, Columns, CmdSetColumnCellPicture,
        "area:A column:L row:L picture:L", Status, "-17 -20",
        "Shows one of the area's pictures in a cell.")
COMMAND(133, SetColumnCellIcon, Columns, CmdSetColumnCellPicture,
        "area:A column:L row:L picture:L", Status, "-17 -20",
        "The same as SetColumnCellPicture.")

// ---- Styles ----

COMMAND(51, AddStyle, Styles, CmdAddStyle,
        "area:A style:L font:T size:L flags:L", StatusOrZero, "-5",
        "Adds a text style, of up to 32,767 pixels. The flags add up: bold 1, italic 2, underline 4, strikethrough 8. Another size or flag is ignored, and nothing is added.")
COMMAND(56, ModifyStyle, Styles, CmdModifyStyle,
        "area:A style:L font:T size:L flags:L", Status, "-6",
        "Changes a text style; a size or flag that AddStyle ignores leaves it as it was.")
COMMAND(52, RemoveStyle, Styles, CmdRemoveStyle,
        "area:A style:L", Status, "-6",
        "Removes a text style.")
COMMAND(53, ClearStyles, Styles, CmdClearStyles,
        "area:A", None, "",
        "Removes every text style.")
COMMAND(54, AssignStyle, Styles, CmdAssignStyle,
        "area:A style:L element:L item:L", StatusOrZero, "-2 -3 -6 -20 -28",
        "Gives a kind of text a style, or none (0); item 0 means every item.")
COMMAND(199, AssignKeyedStyle, Styles, CmdAssignKeyedStyle,
        "area:A style:L element:L item:L row:L", StatusOrZero, "-2 -3 -6 -20 -28",
        "Gives a kind of text a style; the row chooses a column's cell, which is made when it is missing.")

// ---- Pictures ----

COMMAND(184, AddPicture, Pictures, CmdAddPicture,
        "area:A id:L picture:P", Status, "-7 -18",
        "Adds a picture for appointments, users and cells to show.")
COMMAND(103, AddPictureFromFile, Pictures, CmdAddPictureFromFile,
        "area:A id:L path:T", Status, "-7 -14 -18",
        "Adds a picture from a file.")
COMMAND(126, RemovePicture, Pictures, CmdRemovePicture,
        "area:A id:L", Status, "-17",
        "Removes a picture.")
COMMAND(179, ExportPicture, Pictures, CmdExportPicture,
        "area:A format:L dpiX:L dpiY:L", Picture, "-16",
        "Draws the area as JPEG (1), PNG (2), BMP (3), GIF (4), TIFF (5), SVG (7), JPEG XR (9) or DDS (10).")

// ---- MarkedDays ----

COMMAND(69, AddMarkedDay, MarkedDays, CmdAddMarkedDay,
        "area:A date:D red:L green:L blue:L", Long, "",
        "Marks a day in a colour, or in the default colour for a negative channel, and answers the mark's id; a channel above 65,535 is ignored, and answers 0.")
COMMAND(15, SetMarkedDay, MarkedDays, CmdSetMarkedDay,
        "area:A date:D", None, "",
        "Makes one day the only marked day.")
COMMAND(16, GetMarkedDay, MarkedDays, CmdGetMarkedDay,
        "area:A", Date, "",
        "The first marked day.")
COMMAND(172, RemoveMarkedDay, MarkedDays, CmdRemoveMarkedDay,
        "area:A date:D", None, "-26",
        "Removes the mark of a day.")
COMMAND(70, ClearMarkedDays, MarkedDays, CmdClearMarkedDays,
        "area:A", None, "",
        "Removes the marks of all days.")
COMMAND(190, SetMarkedDayText, MarkedDays, CmdSetMarkedDayText,
        "area:A date:D text:T", None, "",
        "Sets the text that the month grid shows on a day.")
COMMAND(191, GetMarkedDayText, MarkedDays, CmdGetMarkedDayText,
        "area:A date:D", Text, "",
        "The text of a marked day.")

// ---- TimeHighlights ----

COMMAND(217, AddTimeHighlight, TimeHighlights, CmdAddTimeHighlight,
        "area:A start:H end:H date:D user:L red:L green:L blue:L opacity:R text:T", Long, "",
        "Highlights some hours of one date or of every day, for one user or for all (0), and answers the id. A negative channel gives the default colour; one above 65,535 is ignored, and answers 0.")
COMMAND(19, SetTimeHighlight, TimeHighlights, CmdSetTimeHighlight,
        "area:A start:H end:H", None, "",
        "Replaces all highlights by one for every day.")
COMMAND(20, GetTimeHighlight, TimeHighlights, CmdGetTimeHighlight,
        "area:A start:H* end:H*", None, "",
        "The first highlight for every day.")
COMMAND(100, SetTimeHighlights, TimeHighlights, CmdSetTimeHighlights,
        "area:A starts:L[] ends:L[] dates:D[] users:L[] red:L[] green:L[] blue:L[] opacity:R[]", None, "-23",
        "Replaces all highlights by the rows of parallel arrays; a row with a channel above 65,535 leaves them all as they were.")
COMMAND(203, GetTimeHighlightIds, TimeHighlights, CmdGetTimeHighlightIds,
        "area:A user:L ids:L[]*", None, "-3",
        "The ids of a user's highlights, or of the area's (0).")
COMMAND(202, SetTimeHighlightText, TimeHighlights, CmdSetTimeHighlightText,
        "area:A id:L mode:L unusedDate:D unusedNumber:R text:T", None, "-28",
        "With mode 1, sets the text of one of the area's highlights.")
COMMAND(204, GetTimeHighlightText, TimeHighlights, CmdGetTimeHighlightText,
        "area:A id:L mode:L unusedDate:D* unusedNumber:R* text:T*", None, "-28",
        "With mode 1, reads the text of one of the area's highlights.")
COMMAND(218, ClearTimeHighlights, TimeHighlights, CmdClearTimeHighlights,
        "area:A user:L", None, "",
        "Removes a user's highlights, the area's (0) or everyone's (-1).")

// ---- ExcludedPeriods ----

COMMAND(173, SetExcludedPeriods, ExcludedPeriods, CmdSetExcludedPeriods,
        "area:A startDates:D[] startTimes:H[] endDates:D[] endTimes:H[]", None, "-23",
        "Sets the periods, such as nights and weekends, that take no room on a timeline.")
COMMAND(174, GetExcludedPeriods, ExcludedPeriods, CmdGetExcludedPeriods,
        "area:A startDates:D[]* startTimes:H[]* endDates:D[]* endTimes:H[]*", None, "",
        "The excluded periods.")

// ---- HitTests ----

COMMAND(27, GetClickKind, HitTests, CmdGetClickKind,
        "area:A", Long, "",
        "Whether the last press was a click (4) or a double click (13).")
COMMAND(46, GetLastClick, HitTests, CmdGetLastClick,
        "area:A zone:L* date:D* time:H* user:L*", None, "",
        "The zone of the last press, and the date, time and user now under the point of its release.")
COMMAND(147, GetInfoAtPoint, HitTests, CmdGetInfoAtPoint,
        "area:A x:L y:L date:D* time:H* inAllDayBand:L* user:L* key:L*", None, "",
        "What lies under a point of the window.")
COMMAND(221, GetDropInfo, HitTests, CmdGetDropInfo,
        "area:A x:R y:R", Text, "",
        "What lies under a point of the window, as JSON; 0 and 0 for where the last click ended. The date is a text, YYYYMMDD or 00000000 for none, and the time its seconds after midnight in the area's own time, not rounded to the time step.")
COMMAND(156, GetPartRect, HitTests, CmdGetPartRect,
        "area:A part:L id:L row:L left:R* top:R* right:R* bottom:R*", None, "",
        "Where a part of the area lies in the window; zeros for an unknown part or item. An appointment has a rectangle only where it was last drawn in the user rows or the Gantt chart.")
COMMAND(43, GetDragSource, HitTests, CmdGetDragSource,
        "area:A source:Z* firstNumber:L* secondNumber:L*", None, "",
        "The variable that was last dropped on the area.")

// ---- DatePicker ----

COMMAND(61, MonthCalSetSelectedDate, DatePicker, CmdMonthCalSetSelectedDate,
        "picker:M date:D", None, "",
        "Selects a date.")
COMMAND(62, MonthCalGetSelectedDate, DatePicker, CmdMonthCalGetSelectedDate,
        "picker:M", Date, "",
        "The selected date.")
COMMAND(67, MonthCalSetShownDate, DatePicker, CmdMonthCalSetShownDate,
        "picker:M date:D", None, "",
        "Makes the date's month the first one shown.")
COMMAND(68, MonthCalGetShownDate, DatePicker, CmdMonthCalGetShownDate,
        "picker:M", Date, "",
        "The date whose month is shown first.")
COMMAND(65, MonthCalSetMonthCount, DatePicker, CmdMonthCalSetMonthCount,
        "picker:M months:L", None, "",
        "Sets the number of months shown.")
COMMAND(66, MonthCalGetMonthCount, DatePicker, CmdMonthCalGetMonthCount,
        "picker:M", Long, "",
        "The number of months shown.")
COMMAND(182, MonthCalSetStyle, DatePicker, CmdMonthCalSetStyle,
        "picker:M style:L", None, "",
        "Draws the picker flat (1) or with gradients (2); another number is ignored.")
COMMAND(102, MonthCalSetStacked, DatePicker, CmdMonthCalSetStacked,
        "picker:M stacked:L", None, "",
        "Puts the months of the flat style one below the other (1) or side by side.")
COMMAND(60, MonthCalSetMondayFirst, DatePicker, CmdMonthCalSetMondayFirst,
        "picker:M monday:L", None, "",
        "Weeks start on Monday (1) or on Sunday.")
COMMAND(73, MonthCalSetWeekNumbers, DatePicker, CmdMonthCalSetWeekNumbers,
        "picker:M on:L", None, "",
        "Shows (1) or hides the week numbers.")
COMMAND(63, MonthCalSetMonthNames, DatePicker, CmdMonthCalSetMonthNames,
        "picker:M names:T[]", None, "",
        "Sets the twelve month names.")
COMMAND(64, MonthCalSetDayNames, DatePicker, CmdMonthCalSetDayNames,
        "picker:M names:T[]", None, "",
        "Sets the seven weekday names, Monday first.")
COMMAND(71, MonthCalSetDayColor, DatePicker, CmdMonthCalSetDayColor,
        "picker:M date:D red:L green:L blue:L", None, "",
        "Colours a day; a negative channel takes the colour away, and one above 65,535 is ignored.")
COMMAND(78, MonthCalSetDayText, DatePicker, CmdMonthCalSetDayText,
        "picker:M date:D text:T", None, "",
        "Gives a day a tip.")
COMMAND(72, MonthCalClearDayMarks, DatePicker, CmdMonthCalClearDayMarks,
        "picker:M", None, "",
        "Removes the colours, tips and font styles of all days.")
COMMAND(212, MonthCalAddFontStyle, DatePicker, CmdMonthCalAddFontStyle,
        "picker:M style:L font:T size:L flags:L", StatusOrZero, "-5",
        "Adds a font style for day numbers, with a size and flags as for AddStyle; another is ignored, and nothing is added.")
COMMAND(216, MonthCalChangeFontStyle, DatePicker, CmdMonthCalChangeFontStyle,
        "picker:M style:L font:T size:L flags:L", Status, "-6",
        "Changes a font style; a size or flag that MonthCalAddFontStyle ignores leaves it as it was.")
COMMAND(213, MonthCalRemoveFontStyle, DatePicker, CmdMonthCalRemoveFontStyle,
        "picker:M style:L", Status, "-6",
        "Removes a font style.")
COMMAND(214, MonthCalClearFontStyles, DatePicker, CmdMonthCalClearFontStyles,
        "picker:M", None, "",
        "Removes every font style.")
COMMAND(215, MonthCalSetDayFontStyle, DatePicker, CmdMonthCalSetDayFontStyle,
        "picker:M style:L mode:L date:D", StatusOrZero, "-6",
        "With mode 1, gives a day a font style, or all days for an empty date.")
COMMAND(198, MonthCalGetHover, DatePicker, CmdMonthCalGetHover,
        "picker:M kind:L* date:D* number:L* year:L*", None, "",
        "What the last click or drop was over: nothing (0), a day (1), a week number (2) or a month's header (3).")

// ---- TextMeasures ----

COMMAND(80, TextWidth, TextMeasures, CmdTextWidth,
        "text:T font:T size:L flags:L", Long, "",
        "The width of a text in pixels, as an area would draw it; 0 for a size or flags that AddStyle ignores.")
COMMAND(176, WrapTextLines, TextMeasures, CmdWrapTextLines,
        "text:T lines:T[]* width:L font:T size:L flags:L", None, "",
        "The lines into which a text breaks at a width; none for a size or flags that AddStyle ignores.")

// ---- Utilities ----

COMMAND(76, ToTimestamp, Utilities, CmdToTimestamp,
        "date:D time:H", Long, "",
        "A date and time as seconds since 1970; 0 for a moment before 1970 or after 7 February 2106, 06:28:15, as for an empty date.")
COMMAND(77, FromTimestamp, Utilities, CmdFromTimestamp,
        "timestamp:L date:D* time:H*", None, "",
        "The date and time of a timestamp.")
COMMAND(47, GetPaletteColor, Utilities, CmdGetPaletteColor,
        "index:L red:L* green:L* blue:L*", None, "",
        "A colour of the 256-colour palette, in channels of 0 to 65,535.")
COMMAND(50, PackColor, Utilities, CmdPackColor,
        "red:L green:L blue:L", Long, "",
        "Three channels of 0 to 65,535 as one number, 0x00RRGGBB; 0 when a channel lies outside.")
COMMAND(55, GetVersion, Utilities, CmdGetVersion,
        "", Long, "",
        "The plug-in's version as a number.")
COMMAND(192, GetResourcesFolder, Utilities, CmdGetResourcesFolder,
        "", Text, "",
        "The path of the plug-in's resources folder.")
COMMAND(153, GetMemoryUse, Utilities, CmdGetMemoryUse,
        "buffers:L* bytes:L*", None, "",
        "How many lists and texts the plug-in holds, and their size.")

// ---- System ----

COMMAND(165, GetProcessId, System, CmdGetProcessId,
        "", Text, "",
        "The id of this process, as eight hexadecimal digits.")
COMMAND(167, GetForegroundProcessId, System, CmdGetForegroundProcessId,
        "", Text, "",
        "The id of the process whose window is in front.")
COMMAND(168, GetProcessIds, System, CmdGetProcessIds,
        "ids:T[]*", None, "",
        "The ids of all running processes.")
COMMAND(166, GetProcessImageName, System, CmdGetProcessImageName,
        "id:T", Text, "",
        "The program file of a process, as a device path.")
COMMAND(175, IgnoreProcessId, System, CmdIgnoreProcessId,
        "id:T", None, "",
        "Takes a process id and does nothing.")
COMMAND(181, GetWindowList, System, CmdGetWindowList,
        "processIds:T[]* handles:T[]* titles:T[]*", None, "",
        "All top-level windows.")
COMMAND(169, ShowTrayNotification, System, CmdShowTrayNotification,
        "text:T", None, "",
        "Shows a balloon in the notification area.")
