// The world the library starts with when no scenario file is named.
#include "dazedud/world/scenario.h"

namespace dz {

// Returns a view of a string literal, which lives as long as the program, so a caller may keep the
// view. The text goes through the same reader as a scenario file, so every value in it must pass
// the section readers' checks. For example, the psk key needs exactly 32 bytes, and an ssid may
// have at most 32 bytes, as the longest network name here has. If any value fails, the library has
// no starting world.
std::string_view DefaultScenarioText() {
  // This is a raw string, so the backslashes in paths and escape sequences reach the reader
  // exactly as written. The literal ends at the first closing parenthesis followed by a quote, so
  // added text must never contain that pair. The world holds one machine, one adapter, scan
  // timing, thirteen networks, four accounts and one active profile. The networks span open, both
  // WEP key forms, WPA, WPA2, mixed, enterprise, CCKM, WAPI, ad hoc and hidden networks. Two of
  // them sit on channels 14 and 149, outside the adapter's regions.
  return R"(# The substitute driver library's default world: an office floor seen
# through a dual-band 802.11n card set up for channels 1-13 and the 5 GHz
# channels 36-64 and 100-140.
[machine]
os = 10
admin = yes
# Certificate files lie in the folder "certificates" beside the library.
certificate_my = certificates\alice.pem
certificate_root = certificates\corp-root.pem
certificate_root = certificates\other-root.pem

[adapter]
name = Qentra 802.11n Wireless LAN Card
hardware_id = PCI\VEN_1A2B&DEV_3090
instance = 0007
location = PCI bus 3, device 0, function 0
manufacturer = Qentra Technology, Inc.
kind = 1
mac = 02:1A:2B:30:90:01
device_model = 5
driver_name = drivers\qe3090n.sys
driver_version = 3.2.7.0
eeprom_version = 1.2
firmware_version = 4.3
supports_11a = yes
supports_11n = yes
supports_ap_mode = yes
wireless_mode = 5              # A, B, G and N
country_region_24 = 1          # CH1-13
country_region_5 = 1           # CH 36-64, 100-140
radio = on
hw_radio_switch = on
tx_power = 100

[scan]
time_ms = 2500
background_period_ms = 60000
keeps_history = no

# The office's own access points.
[network]
bssid = 0A:1A:2B:00:00:01
ssid = Qentra-Office
channel = 6
rssi = -48
security = wpa2-psk
passphrase = "Qentra-Office-2026"
subnet = 10.20.1.0/24
ht_width = 40
ht_secondary = below
ht_short_gi = yes
ht_stbc = yes
wps_version = 2.0
wps_state = configured
wps_config_methods = label display virtual-push-button keypad
wps_device_name = "Office AP 2F"
wps_manufacturer = "Qentra Technology"
wps_model_name = "QN-AP300"
wps_model_number = "300"
wps_serial = "QN300-0001"

[network]
bssid = 0A:1A:2B:00:00:02
ssid = Qentra-Office-5G
channel = 36
rssi = -61
security = wpa2-enterprise
server_certificate = certificates\radius.pem
subnet = 10.20.5.0/24
ht_width = 40
ht_secondary = above
ht_short_gi = yes
mobility_domain = 0x4F21

[network]
bssid = 0A:1A:2B:00:00:03
ssid = "Guest WiFi"
channel = 11
rssi = -67
security = open
ht = yes
ht_mcs = 0-7

# A hidden board-room network: its beacons carry no name.
[network]
bssid = 0A:1A:2B:00:00:05
ssid = Board-Room
hidden = yes
channel = 44
rssi = -58
security = wpa2-psk
passphrase = "board-room-only"
ht = yes

[network]
bssid = 0A:1A:2B:00:00:08
ssid = Voice-Handsets
channel = 52
rssi = -66
security = cckm
subnet = 10.20.8.0/24
ccx_version = 5
ckip = mic kp

[network]
bssid = 0A:1A:2B:00:00:0D
ssid = Meeting-Room-3
channel = 100
rssi = -71
security = wpa2-psk
psk = 6a1f0c2e8b3d4f5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2
ht = yes
wps_state = unconfigured
wps_locked = yes

# The neighbours.
[network]
bssid = 12:5C:7E:41:90:10
ssid = "Caf\xC3\xA9 Lounge"
channel = 1
rssi = -72
security = wpa-wpa2-psk
passphrase = "croissant&coffee"
wps_version = 1.0
wps_selected_registrar = yes
wps_password_id = push-button
wps_config_methods = push-button
wps_device_name = "Lounge Router"

[network]
bssid = 0E:44:21:09:3A:C2
ssid = Lab-Printer
type = adhoc
channel = 3
rssi = -70
security = wep
wep_key = LabP1
rates = 1b 2b 5.5b 11b 6 9 12 18 24 36 48 54
beacon_interval = 200

[network]
bssid = 16:20:33:07:00:41
ssid = Warehouse-Scanners
channel = 13
rssi = -80
security = wep
wep_key = 0A1B2C3D4E5F60718293A4B5C6
wep_key_index = 2
wep_auth = shared
rates = 1b 2b 5.5 11

[network]
bssid = 1A:0B:77:51:22:01
ssid = Branch-WAPI
channel = 9
rssi = -75
security = wapi-psk
passphrase = "branch-wapi-key"

[network]
bssid = 1E:C0:FF:EE:00:20
ssid = Quarterly-Results-Review-Room-12
channel = 4
rssi = -83
security = wpa-psk
passphrase = "quarterly-review"

# Out of reach of this adapter's regions: channel 14 and channel 149.
[network]
bssid = 22:14:14:14:14:14
ssid = "Harbour View"
channel = 14
rssi = -69
security = wpa2-psk
passphrase = "harbour-view-2026"
rates = 1b 2b 5.5b 11b

[network]
bssid = 26:95:49:10:02:77
ssid = Rooftop-Link
channel = 149
rssi = -64
security = wpa2-psk
passphrase = "rooftop-link-2026"
ht = yes

# The users the office's authentication server knows (Qentra-Office-5G,
# Voice-Handsets).
[account]
identity = jsmith
password = "Summer-2026"
methods = peap ttls fast leap md5

[account]
identity = host/QN-LAPTOP-17.corp.qentra.example
methods = tls peap

[account]
identity = alice
methods = tls
client_certificate = certificates\alice.pem

[account]
identity = visitor
password = "expired-1"
password_expired = yes
ssid = Qentra-Office-5G

# The profile store a new state folder starts with: the office network,
# active, so that the utility connects when it starts.
[profile]
name = Qentra-Office
ssid = Qentra-Office
number = 1
security = wpa2-psk
passphrase = "Qentra-Office-2026"
active = yes
)";
}

}  // namespace dz
