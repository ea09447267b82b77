#!/usr/bin/env bash
# Makes the certificates of the library's default world and of the tests
# (dazedud/certificates/) with the openssl command: two certificate
# authorities, a client and a server certificate of the first, and a WAPI
# authentication server with a user certificate of its own. Their dates
# are fixed, so that running it again gives certificates that read the same
# (the keys and signatures differ). Run it from anywhere:
#   tools/make_certificates.sh
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/dazedud/certificates"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >ca.cnf <<'CNF'
[ca]
default_ca = this
[this]
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = any
copy_extensions = copy
unique_subject = no
[any]
commonName = supplied
organizationName = optional
countryName = optional
[root]
basicConstraints = critical, CA:true
keyUsage = keyCertSign, cRLSign
[leaf]
basicConstraints = CA:false
CNF

# name, subject, issuer (self for a root), start, end, extensions, extra
# request options
make() {
  local name="$1" subject="$2" issuer="$3" start="$4" end="$5" ext="$6"
  shift 6
  : >index.txt
  echo 01 >serial
  openssl req -new -newkey rsa:2048 -nodes -keyout "$name.key" -subj "$subject" \
    -out "$name.csr" "$@" 2>/dev/null
  local signer=(-keyfile "$issuer.key" -cert "$issuer.pem")
  [ "$issuer" = self ] && signer=(-selfsign -keyfile "$name.key")
  openssl ca -batch -config ca.cnf -extensions "$ext" -startdate "$start" -enddate "$end" \
    "${signer[@]}" -in "$name.csr" -out "$name.full" -notext 2>/dev/null
  openssl x509 -in "$name.full" -out "$name.pem"
}

make corp-root "/C=US/O=Qentra Test/CN=Qentra Test Root CA" self \
  200101000000Z 20491231235959Z root
make other-root "/O=Elsewhere/CN=Elsewhere Root CA" self 990101000000Z 20510101000000Z root
make alice "/O=Qentra Test/CN=alice" corp-root 200101000000Z 20491231235959Z leaf
make radius "/O=Qentra Test/CN=radius.corp.example" corp-root 200101000000Z 20491231235959Z leaf \
  -addext "subjectAltName=DNS:radius.corp.example,DNS:aaa.corp.example"
make wapi-as "/C=CN/O=Qentra WAPI/CN=Qentra WAPI AS" self 200101000000Z 20491231235959Z root
make wapi-user "/O=Qentra WAPI/CN=wapi-user" wapi-as 200101000000Z 250131235959Z leaf

mkdir -p "$out"
for name in corp-root other-root alice radius; do cp "$name.pem" "$out/$name.pem"; done
# The WAPI page takes .cer files: the user's in DER, the server's in PEM.
openssl x509 -in wapi-user.pem -outform der -out "$out/wapi-user.cer"
cp wapi-as.pem "$out/wapi-as.cer"
echo "certificates written to $out"
