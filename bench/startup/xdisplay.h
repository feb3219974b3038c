// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up benchmark's tools share: top-level windows of a process on the X display
// of $DISPLAY, and starting a program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

// Finds a process's window by asking the X server afresh on each call, so a caller can poll it
// while a program starts. The constructor makes the one connection and looks up the root window
// and two property atoms that later searches reuse. Check isOpen before shownWindow.
class Display
{
public:
    // xcb_connect returns a connection object even on failure, so errors are tested separately and
    // the destructor disconnects either way.
    Display() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pid = atom("_NET_WM_PID");
        m_name = atom("_NET_WM_NAME");
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool isOpen() const { return xcb_connection_has_error(m_connection) == 0; }

    // A viewable top-level window of process `pid` titled `title`; 0 when there is none.
    xcb_window_t shownWindow(pid_t pid, const std::string& title)
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return 0;
        // This array lies inside the tree reply, so the reply is freed only after the loop.
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        xcb_window_t found = 0;
        for (int i = 0; i < count && found == 0; ++i) {
            // A window may vanish between these requests. Its replies are then null and property
            // gives an empty string, which can't equal the four pid bytes, so the window is passed
            // over.
            if (isViewable(children[i]) && property(children[i], m_pid) == pidBytes(pid) &&
                property(children[i], m_name) == title)
                found = children[i];
        }
        std::free(tree);
        return found;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        // The 0 asks the server to create the atom if it doesn't exist yet, so a missing name is
        // no error.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    bool isViewable(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

    std::string property(xcb_window_t window, xcb_atom_t name)
    {
        // The length counts 32-bit units, so at most 4096 bytes are fetched and a longer title
        // would be cut.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        std::string value;
        if (reply)
            value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return value;
    }

    // Xlib and xcb deliver 32-bit properties in the client's byte order, so raw bytes compare
    // directly: pid 4660 (0x1234) is 34 12 00 00 on a little-endian machine.
    static std::string pidBytes(pid_t pid)
    {
        const auto value = std::uint32_t(pid);
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE;
};

// Starts `path` with `environment` (NAME=VALUE) added to ours; the child's pid.
inline pid_t startProgram(const std::string& path, const std::vector<std::string>& environment)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // putenv keeps the pointer instead of copying, so the strings must live until execl; this runs
    // in the child alone, leaving the parent's environment unchanged.
    for (const std::string& assignment : environment)
        putenv(const_cast<char*>(assignment.c_str()));
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    std::perror(path.c_str());
    // Reached only if execl fails. _exit skips the exit handlers and stdio buffers inherited from
    // the parent, which exit would run and flush a second time.
    _exit(127);
}
