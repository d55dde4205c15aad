#pragma once

#include "core/match/commands.h"

#include <QObject>

#include <functional>
#include <type_traits>

namespace tavelorn {

// Every command of the windows comes in here, whatever brings it: a click, a key, a shortcut, a
// menu item, a context menu, a drop or an accessibility action. A dialog's exec() runs an event
// loop of its own, and the window system's modality only holds back the mouse and the keys; so a
// command is refused, silently, while a dialog of the program is open or another command is
// still running. Let in, it would run inside the command that opened the dialog, on a match
// that command has half changed, and could delete the window that owns the dialog.
class CommandGate {
public:
    // Whether a command may start now.
    static bool isOpen();

    // Runs `command` when the gate is open; returns whether it ran.
    static bool run(const std::function<void()>& command);

    // Whether `control`, a widget or an action, is enabled and not hidden in its window. A hidden
    // button cannot be clicked, yet the accessibility interface presses it all the same.
    static bool offers(const QObject* control);
    // Whether `control` is offered and `kind`, its command, may be given in `match` now.
    static bool offers(const QObject* control, const MatchState& match, CommandKind kind);
};

namespace detail {

// `signal` of `sender` runs `command` through the gate while `offered()` holds.
template<typename Sender, typename Signal, typename Receiver, typename Offered, typename Command>
QMetaObject::Connection connectOffered(
    const Sender* sender, Signal signal, Receiver* receiver, Offered offered, Command command)
{
    return QObject::connect(sender, signal, receiver, [receiver, offered, command](auto... args) -> void {
        if (!offered())
            return;
        CommandGate::run([&] {
            if constexpr (std::is_member_function_pointer_v<Command>) {
                if constexpr (std::is_invocable_v<Command, Receiver*, decltype(args)...>)
                    (receiver->*command)(args...);
                else
                    (receiver->*command)();
            } else if constexpr (std::is_invocable_v<Command, decltype(args)...>) {
                command(args...);
            } else {
                command();
            }
        });
    });
}

} // namespace detail

// QObject::connect() for a command: `signal` of `sender` runs `command`, a member of `receiver` or
// a function, through the gate, while `sender` is offered. The command takes the
// signal's arguments, or none.
template<typename Sender, typename Signal, typename Receiver, typename Command>
QMetaObject::Connection connectCommand(
    const Sender* sender, Signal signal, Receiver* receiver, Command command)
{
    return detail::connectOffered(
        sender, signal, receiver, [sender] { return CommandGate::offers(sender); }, command);
}

// connectCommand() for a command of the match: it runs only while `kind` may be given in `match`
// as well, and otherwise changes nothing and shows nothing afresh.
template<typename Sender, typename Signal, typename Receiver, typename Command>
QMetaObject::Connection connectMatchCommand(const Sender* sender, Signal signal, Receiver* receiver,
    const MatchState& match, CommandKind kind, Command command)
{
    return detail::connectOffered(
        sender, signal, receiver, [sender, &match, kind] { return CommandGate::offers(sender, match, kind); },
        command);
}

} // namespace tavelorn
