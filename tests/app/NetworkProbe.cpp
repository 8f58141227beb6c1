// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program by the launch tests: notes every attempt to reach the network (a
// name lookup, a connection to an internet address) in the file DOREZVORN_NETWORK_LOG names, and
// refuses it, so nothing leaves the machine while a test watches.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

namespace {

void note(const char* what, const char* detail) {
    const char* path = std::getenv("DOREZVORN_NETWORK_LOG");
    if (!path)
        return;
    if (FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s %s\n", what, detail);
        std::fclose(log);
    }
}

using Connect = int (*)(int, const sockaddr*, socklen_t);

} // namespace

extern "C" int getaddrinfo(const char* node, const char*, const addrinfo*, addrinfo**) {
    note("lookup", node ? node : "(none)");
    return EAI_NONAME;
}

extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    if (address && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) {
        note("connect", address->sa_family == AF_INET ? "IPv4" : "IPv6");
        errno = ECONNREFUSED;
        return -1;
    }
    // Local sockets (the session bus) connect as usual.
    static const auto real = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
    return real(socket, address, length);
}
