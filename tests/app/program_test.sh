#!/usr/bin/env bash
# Starts Tarn_Mirla the way a user does, headless, and checks what it leaves
# behind: messages, the virtual camera file, photos, the single instance.
set -u
bin=$1
prog=$bin/Tarn_Mirla
ctl=$bin/mirlactl
fail=0
check() {  # check "what" command...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; fail=1; fi
}
new_env() {  # a new user: empty home, drive root, runtime folder
  work=$(mktemp -d)
  mkdir -p "$work/home" "$work/drive" "$work/run"
  chmod 700 "$work/run"
  export HOME=$work/home MIRLA_DRIVE_ROOT=$work/drive XDG_RUNTIME_DIR=$work/run
  export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL= MIRLA_NO_SYSTEM_DEVICES=1
  unset DISPLAY WAYLAND_DISPLAY
}
wait_for_socket() {
  for _ in $(seq 1 100); do
    "$ctl" status >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# 1. No ProgramData yet: the start-up test fails and asks for the reset.
new_env
"$prog" -msn --quit-after 1500 2>"$work/err"; rc=$?
check "first start without ProgramData ends with 0" [ $rc -eq 0 ]
check "message 248 on standard error" grep -q "^Mirla: Please allow Tarn Mirla to reset virtual camera.$" "$work/err"

# 2. Compact mode feeds the virtual camera every tick; the exit restores standby.
mkdir -p "$work/drive/ProgramData"
raw=$work/drive/ProgramData/tempraw
"$prog" -msn --quit-after 3000 2>"$work/err" &
pid=$!
wait_for_socket
sleep 0.5
s1=$(stat -c %s "$raw" 2>/dev/null || echo 0); m1=$(stat -c %Y.%y "$raw" 2>/dev/null)
sleep 0.6
m2=$(stat -c %Y.%y "$raw" 2>/dev/null)
check "raw frame file is 230400 bytes" [ "$s1" = 230400 ]
check "raw frame file is rewritten while running" [ "$m1" != "$m2" ]
"$prog" -msn --quit-after 100; rc=$?
check "a second start ends at once with code 0" [ $rc -eq 0 ]
check "the first copy still runs" kill -0 $pid
wait $pid
check "no message once ProgramData exists" sh -c "! grep -q '^Mirla: ' '$work/err'"
if [ -f "$bin/tempraw" ]; then
  check "after exit the raw frame file is the standby picture" cmp -s "$raw" "$bin/tempraw"
fi

# 3. Normal layout: written only between vcam 1 and vcam 0.
rm -f "$raw"
"$prog" --quit-after 6000 2>/dev/null &
pid=$!
wait_for_socket
sleep 0.3
check "not written without the output switched on" [ ! -e "$raw" ]
check "vcam 1 answers" "$ctl" vcam 1
sleep 0.3
check "written after vcam 1" [ -e "$raw" ]
"$ctl" vcam 0 >/dev/null
sleep 0.2
rm -f "$raw"
sleep 0.4
check "no longer written after vcam 0" [ ! -e "$raw" ]

# 4. Two snapshots within a second get numbered names.
"$ctl" snapshot >/dev/null; "$ctl" snapshot >/dev/null
sleep 0.5
photos=$(ls "$HOME/Documents/Mirla" 2>/dev/null | sort)
check "two photos in Documents/Mirla" [ "$(echo "$photos" | grep -c '^photo_[0-9]\{14\}\(_1\)\{0,1\}\.jpg$')" = 2 ]
first=$(echo "$photos" | head -1)
check "photo is a 320 x 240 JPEG" sh -c "file '$HOME/Documents/Mirla/$first' | grep -q 'JPEG image data.*320x240'"
"$ctl" quit >/dev/null
wait $pid

# 5. A save path with a trailing slash in Mirla.ini sends the photos there.
mkdir -p "$work/elsewhere"
printf '[Main]\r\nsavepath=%s/elsewhere/\r\n' "$work" > "$HOME/Documents/Mirla/Mirla.ini"
"$prog" --quit-after 4000 2>/dev/null &
pid=$!
wait_for_socket
"$ctl" snapshot >/dev/null
sleep 0.5
"$ctl" quit >/dev/null
wait $pid
check "savepath with trailing slash is used" sh -c "ls '$work/elsewhere' | grep -q '^photo_.*\.jpg$'"

# 6. The display language follows the system's.
new_env
LANG=de_DE.UTF-8 "$prog" -msn --quit-after 500 2>"$work/err"
check "German texts for LANG=de_DE" sh -c "grep -q '^Mirla: ' '$work/err' && ! grep -q 'Please allow' '$work/err'"
rm -rf "$work/drive/ProgramData"  # the exit made it
LANG=xx_YY.UTF-8 "$prog" -msn --quit-after 500 2>"$work/err"
check "English texts for an unknown language" grep -q "^Mirla: Please allow Tarn Mirla" "$work/err"

# 7. The demo run: every category, a photo of each, the virtual camera feed.
new_env
mkdir -p "$work/drive/ProgramData"
"$prog" --demo >"$work/out" 2>"$work/err"; rc=$?
check "demo ends with 0" [ $rc -eq 0 ]
check "demo prints its summary" grep -q "^demo summary" "$work/out"
check "demo used the demo camera" grep -q "camera: Demo Camera" "$work/out"
photos=$(ls "$HOME/Documents/Mirla" 2>/dev/null | grep -c '\.jpg$')
check "demo took at least ten photos ($photos)" [ "$photos" -ge 10 ]
check "demo fed the virtual camera" [ -s "$work/drive/ProgramData/tempraw" ]

echo "program test: $([ $fail -eq 0 ] && echo passed || echo FAILED)"
exit $fail
