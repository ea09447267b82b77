// Network diagnostics the agent runs after an authentication: the
// adapter's address, the IPX protocol, the logon domain's controller and
// access to a file on it.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// The first IPv4 address of the network adapter whose hardware address is
// `mac`, as dotted text ("0.0.0.0" while it has none); empty when no
// adapter has that address.
std::string AdapterIpv4Address(const std::uint8_t (&mac)[6]);

enum class IpxSupport { Supported, NotInstalled, NoWinsock2, Error };

// Opens (and closes) an IPX datagram socket through Windows Sockets 2.
IpxSupport ProbeIpx();

// The name of a controller of `domain`, found afresh (DsGetDcName with
// forced rediscovery, directory service required), with its leading two
// backslashes. False when none answers.
bool FindDomainController(const char* domain, std::string& controller);

// Tries to open a file for reading and closes it again: ERROR_SUCCESS, or
// the error that opening it gave.
std::uint32_t TryOpenForReading(const char* path);

}  // namespace plat
