#!/usr/bin/env bash
# rx58l0103.exe, the window program, under wine against a simulated module on COM20
# (started by with_simulators.sh from window_state): its test hook (--script) connects
# through the port window, answers the box that asks for normal mode, chooses the
# channel page and presses 查  询; then 设置串口 closes the port, and the port window opens
# it again on the same loop, connects and queries once more (which empties the table
# first); every query goes into the record file remembered from an earlier run. Ctrl+L
# opens the traffic log window, whose rows are listed after the frames so far, after a
# query while paused, after a clear, after a query, and filtered to the received ones; it
# saves them through the file dialog, copies them all with Ctrl+C and closes with Esc.
# Then it types into 报警时间间隔 a letter, which the field's key rule refuses with a box,
# and a digit, which goes in after the module's value; Ctrl+S and Ctrl+O, typed there,
# open the save and open dialogs, which it cancels; Ctrl+O again from 出厂设置及密码. Esc
# there does nothing; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgUp and Ctrl+PgDn turn the pages.
# Then it lists what every control shows, reads live on 调试功能 until the chart holds
# three readings (实时读取 disables itself: the focus moves on, and Ctrl+L opens the
# traffic log again, which Esc closes), pauses, saves the
# readings through the file dialog under a name without its extension, and ends the
# program. The listing must show the module's values, read through the window's own
# controls, the traffic log's rows the frames on the line, the chart each analog input's
# value in its colour, and the file the readings.
# Runs on the display given, else on a virtual one of its own.
# Usage: window_test.sh WINE PROGRAM
set -uo pipefail
: "${WINEPREFIX:?the wine prefix whose COM ports to use}"
wine=$1
program=$2
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
work=$(mktemp -d)
# One wine server throughout: the registry's serial-port map lives only as long as it.
wineserver -p
trap 'rm -rf "$work"; wineserver -k 2>/dev/null' EXIT
"$wine" wineboot --init >/dev/null 2>&1

# The registry's serial-port map lists the port, as a driver would.
"$wine" reg add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\RxWindowTest' /d COM20 /f >/dev/null 2>&1
# The record file the last run chose: each query adds a line to it.
record="$work/record.csv"
"$wine" reg add 'HKCU\Software\rx58l0103' /v recordFile /d "$(winepath -w "$record" 2>/dev/null)" /f >/dev/null 2>&1
saved=$work/traffic.txt
cat >"$work/script" <<STEPS
press 连 接
answer ok
page 1
press 查  询
wait-enabled 查  询
press 设置串口
answer yes
press 连 接
answer ok
page 1
press 查  询
wait-enabled 查  询
key ctrl+L
rows
press 暂停
press 查  询
wait-enabled 查  询
rows
press 清除
rows
press 暂停
press 查  询
wait-enabled 查  询
rows
choose 方向 接收
rows
choose 方向 全部
press 保存
file $(winepath -w "$saved" 2>/dev/null)
select-all
key ctrl+C
clipboard
key esc
type 报警时间间隔 x
answer ok
type 报警时间间隔 3
key ctrl+S
answer cancel
page 0
key ctrl+O
answer cancel
key esc
key ctrl+tab
shown-page
key ctrl+shift+tab
shown-page
key ctrl+pgup
shown-page
key ctrl+pgdn
shown-page
dump
page 2
press 实时读取
chart 3
focus
key ctrl+L
rows
key esc
press 暂停
press 保存CSV…
file $(winepath -w "$work/readings" 2>/dev/null)
end
STEPS
timeout 200 "$wine" "$program" --port COM20 --trace "$(winepath -w "$work/trace.txt" 2>/dev/null)" --script "$(winepath -w "$work/script" 2>/dev/null)"
status=$?
"$wine" reg delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\RxWindowTest' /f >/dev/null 2>&1
"$wine" reg delete 'HKCU\Software\rx58l0103' /v recordFile /f >/dev/null 2>&1

failures=0
expect() {
  if ! grep -qxF -- "$1" "$work/script.out"; then
    echo "FAILED: the listing lacks: $1"
    failures=$((failures + 1))
  fi
}
[[ $status == 0 ]] || { echo "FAILED: exit status $status"; failures=$((failures + 1)); }
expect $'box\t\t短信报警模块进入正常模式后，点“确定”按钮'
expect $'box\t警告！\t是否需要重新设置通信串口？'
expect $'ok\tend'
expect $'panel\t1\t当前通信串口：  COM20'
# What window_state sets: the common settings, DI2 off, AI3 low's message, relay and numbers.
expect $'field\t报警次数\t7'
expect $'box\tRX58L0103\t请输入1~255数据”！'
expect $'field\t报警时间间隔\t123'
expect $'check\tDI2 通道有效\t0'
expect $'field\tAI3低 报警信息\t测试'
expect $'list\tAI3低 报警继电器\t继电器2'
expect $'check\tAI3低 号码3\t1'
expect $'check\tAI3低 号码2\t0'
# The module's factory values elsewhere.
expect $'check\tDI1 通道有效\t1'
expect $'list\tDI4 报警电平\t高'
expect $'field\tAI1高 报警电平\t8.0'
expect $'field\tAI4低 报警电平\t1.0'
expect $'field\tAI2高 报警信息\tAI2超上限'
expect $'field\t窗口系数\t0.5'
# Ctrl+S and Ctrl+O open the save and open dialogs from a field of the table.
expect_start() {
  if ! grep -q "^$1" "$work/script.out"; then
    echo "FAILED: the listing has no line starting: $1"
    failures=$((failures + 1))
  fi
}
expect_start $'box\t保存配置\t'
expect_start $'box\t打开配置\t'
# Esc opened no box; each page key turned the page, round at the ends.
[[ $(grep $'^page\t' "$work/script.out" | cut -f2 | paste -sd,) == 报警通道设置,出厂设置及密码,调试功能,出厂设置及密码 ]] ||
  { echo "FAILED: Ctrl+Tab and the page keys did not turn the pages"; failures=$((failures + 1)); }
# 实时读取 had the focus and disabled itself: a control after it took it.
focus=$(grep $'^focus\t' "$work/script.out" | cut -f2)
[[ -n $focus && $focus != none && $focus != window ]] ||
  { echo "FAILED: no control took the focus from 实时读取 (${focus:-no line})"; failures=$((failures + 1)); }
# The maker's four pictures, each an icon of 48 pixels at 96 dots an inch.
pictures=$(grep -c $'^picture\t48$' "$work/script.out")
[[ $pictures == 4 ]] || { echo "FAILED: $pictures pictures of 48 pixels, not 4"; failures=$((failures + 1)); }
# Named for screen readers where the caption is not the name.
expect $'button\t关于'
expect $'button\t查  询'
# The four queries went into the remembered record file, with the port and their result.
reads=$(grep -c '^[^,]*,COM20,[^,]*,[^,]*,read,ok,' "$record" 2>/dev/null)
if [[ $reads != 4 ]]; then
  echo "FAILED: the record file holds ${reads:-no} successful reads on COM20, not 4"
  cat "$record" 2>/dev/null
  failures=$((failures + 1))
fi
# The analog inputs window_state sets, 64 96 160 224 of 256 for 10 V, in the Qt chart's
# colours where the chart draws the newest reading.
expect $'chart\t实时模拟量曲线\tAI1\t3\t2.500\t1f77b4'
expect $'chart\t实时模拟量曲线\tAI2\t3\t3.750\td62728'
expect $'chart\t实时模拟量曲线\tAI3\t3\t6.250\t2ca02c'
expect $'chart\t实时模拟量曲线\tAI4\t3\t8.750\t9467bd'
expect $'dialog\t保存读数'
# The dialog adds the extension; each reading a line, in volts with one decimal.
csv=$work/readings.csv
if [[ $(head -n 1 "$csv" 2>/dev/null | tr -d '\r') != time,AI1,AI2,AI3,AI4 ]]; then
  echo "FAILED: $csv lacks its header"
  failures=$((failures + 1))
elif (($(tail -n +2 "$csv" | tr -d '\r' | grep -vc ',2\.5,3\.8,6\.3,8\.8$') > 0 || $(wc -l <"$csv") < 4)); then
  echo "FAILED: $csv holds other than three readings or more of the inputs:"
  cat "$csv"
  failures=$((failures + 1))
fi

# The traffic log window: the rows the Nth rows step listed, and how many it said.
listed() { awk -v n="$1" '/^rows\t/ { k++; next } k == n && /^row\t/ { print substr($0, 5) }' "$work/script.out"; }
count() { grep $'^rows\t' "$work/script.out" | sed -n "$1p" | cut -f2; }
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}
# The first exchange of a handshake and of a query, after the time and the gap (a
# handshake may send again before the answer).
query=$'发送\t1F 2F 3F 4F 5F 6F 7F 8F 03 03\tAlarm 查询\t'
answer=$'接收\t1F 2F 3F 4F 5F 6F 7F 8F 03 03 07 0C\tAlarm 次数 7, 间隔 12\t'
(( ${count1:=$(count 1)} > 0 )) || fail "Ctrl+L did not open the window on the frames so far"
[[ $(listed 1 | head -1 | cut -f3-) == "$query" ]] && listed 1 | cut -f3- | grep -xF -- "$answer" >/dev/null ||
  fail "the first rows are not the handshake's"
[[ $(count 2) == "$count1" ]] || fail "paused, the query added rows"
[[ $(count 3) == 0 ]] || fail "cleared, rows are left"
[[ $(listed 4 | head -2 | cut -f3-) == "$query"$'\n'"$answer" ]] || fail "the query after the pause is not shown"
(( $(count 5) > 0 )) && [[ $(listed 5 | cut -f3 | sort -u) == 接收 ]] ||
  fail "filtered, not only received rows show"
(( $(count 6) > 0 )) || fail "Ctrl+L after 实时读取 disabled itself did not open the window"
# Saved and copied: every frame since the clear, as the list shows them, time and all.
[[ $(head -n "$(count 4)" "$saved") == "$(listed 4)" ]] || fail "the saved file does not hold the rows listed"
[[ $(grep $'^clip\t' "$work/script.out" | cut -f2-) == "$(cat "$saved")" ]] ||
  fail "the copied rows are not the saved ones"
grep -qxF $'window\t通信记录' "$work/script.out" && fail "Esc did not close the traffic window"
# --trace wrote the same frames from the start, the handshake's answer among them.
grep -qF $'1F 2F 3F 4F 5F 6F 7F 8F 03 03 07 0C\tAlarm 次数 7, 间隔 12' "$work/trace.txt" 2>/dev/null ||
  fail "the trace file lacks the handshake's answer"
((failures == 0)) || cat "$work/script.out"
exit $((failures > 0))
