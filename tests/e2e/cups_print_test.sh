#!/usr/bin/env bash
# The print device on a real CUPS queue: starts a private cupsd (its own configuration, spool
# and socket) with a cups-pdf printer as its default queue, prints a report through it from the
# Qt test program, reads the PDF the queue writes, and stops the daemon.
# Called with the program path and the build folder.
set -euo pipefail
build="$2"
tests="$build/tests/qt_tests"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the cups-pdf backend and a private cupsd need root"
  exit 0
fi
for tool in cupsd lpadmin lpstat pdftotext; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh"; exit 1; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "missing cups-pdf: run scripts/setup.sh"; exit 1; }

dir="$(mktemp -d /tmp/corvane-cups.XXXXXX)"
chmod 755 "$dir"
mkdir -p "$dir"/{conf,spool,state,cache,tmp,log,out,pdfspool}
chmod 1777 "$dir/tmp" "$dir/out" "$dir/pdfspool"
socket="$dir/cups.sock"
pid=""
stop() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  [ -n "${KEEP_CUPS_DIR:-}" ] || rm -rf "$dir"
}
trap stop EXIT

cat >"$dir/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
StateDir $dir/state
CacheDir $dir/cache
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
SystemGroup root
CONF
# cups-pdf reads its settings from one fixed path: the daemon gets a private mount namespace in
# which our settings (output into $dir/out) cover the machine's, which stay untouched.
cat >"$dir/cups-pdf.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdfspool
Grp root
UserUMask 0000
CONF
if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "SKIPPED: no private mount namespace for the cups-pdf settings on this machine"
  exit 0
fi
unshare --mount --propagation private sh -c \
  "mount --bind '$dir/cups-pdf.conf' /etc/cups/cups-pdf.conf && exec cupsd -f -c '$dir/conf/cupsd.conf' -s '$dir/conf/cups-files.conf'" \
  >"$dir/log/stdout" 2>&1 &
pid=$!
for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "cupsd did not start"; cat "$dir/log/"* || true; exit 1; }

export CUPS_SERVER="$socket"
lpadmin -p corvane-pdf -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -d corvane-pdf
lpstat -d | grep -q corvane-pdf

status=0
CORVANE_TEST_CUPS_OUT="$dir/out" QT_QPA_PLATFORM=offscreen timeout 120 "$tests" \
  --gtest_filter=PrintDevice.WithAPrinterTheReportPrintsOnTheDefaultPrinter >"$dir/log/test" 2>&1 || status=$?
cat "$dir/log/test"
if [ "$status" -ne 0 ] || grep -q SKIPPED "$dir/log/test"; then
  echo "--- cupsd log"; cat "$dir/log/error_log" || true
  exit 1
fi
# the discarded job never reached the queue: it holds the one printed job only
jobs=$(lpstat -W all -o | wc -l)
[ "$jobs" -eq 1 ] || { echo "the queue received $jobs jobs, not 1"; lpstat -W all -o; exit 1; }
echo "printed through the private CUPS queue"
