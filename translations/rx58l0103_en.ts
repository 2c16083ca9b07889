<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>rx</name>
    <message>
        <source>RX58L0103 短信报警模块设置软件</source>
        <translation>RX58L0103 SMS Alarm Module Setup</translation>
    </message>
    <message>
        <source>确认退出</source>
        <translation>Confirm exit</translation>
    </message>
    <message>
        <source>是否需要重新设置通信串口？</source>
        <translation>Choose the serial port again?</translation>
    </message>
    <message>
        <source>警告！</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>出厂设置及密码</source>
        <translation>Factory and password</translation>
    </message>
    <message>
        <source>报警通道设置</source>
        <translation>Alarm channels</translation>
    </message>
    <message>
        <source>调试功能</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>短信报警模块出厂设置及密码设置界面</source>
        <translation>SMS alarm module: factory settings and password</translation>
    </message>
    <message>
        <source>短信报警模块调试界面</source>
        <translation>SMS alarm module: debug</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>设置串口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>短信模块</source>
        <translation>SMS module</translation>
    </message>
    <message>
        <source>GPRS模块</source>
        <translation>GPRS module</translation>
    </message>
    <message>
        <source>无线数传模块</source>
        <translation>Radio data module</translation>
    </message>
    <message>
        <source>测控模块</source>
        <translation>Control module</translation>
    </message>
    <message>
        <source>没有权限打开串口 %1，只有 root 可以打开它；请让它属于 dialout 组并将当前用户 %2 加入该组（sudo chgrp dialout %1 &amp;&amp; sudo chmod g+rw %1 &amp;&amp; sudo usermod -aG dialout %2），重新登录后再试</source>
        <translation>No permission to open serial port %1: only root may open it. Give it to the dialout group and add user %2 to that group (sudo chgrp dialout %1 &amp;&amp; sudo chmod g+rw %1 &amp;&amp; sudo usermod -aG dialout %2), then log in again and try again</translation>
    </message>
    <message>
        <source>没有权限打开串口 %1，请将当前用户 %2 加入 %3 组（sudo usermod -aG %3 %2），重新登录后再试</source>
        <translation>No permission to open serial port %1: add user %2 to group %3 (sudo usermod -aG %3 %2), then log in again and try again</translation>
    </message>
    <message>
        <source>无法打开串口 %1</source>
        <translation>Cannot open serial port %1</translation>
    </message>
    <message>
        <source>无法打开串口 %1：%2</source>
        <translation>Cannot open serial port %1: %2</translation>
    </message>
    <message>
        <source>描述：%1</source>
        <translation>Description: %1</translation>
    </message>
    <message>
        <source>制造商：%1</source>
        <translation>Manufacturer: %1</translation>
    </message>
    <message>
        <source>序列号：%1</source>
        <translation>Serial number: %1</translation>
    </message>
    <message>
        <source>RX58L0103 串口设置</source>
        <translation>RX58L0103 Serial Port</translation>
    </message>
    <message>
        <source>串口已经打开，请关闭其它程序重试</source>
        <translation>Port busy: close the other program and try again</translation>
    </message>
    <message>
        <source>端口错误</source>
        <translation>Port error</translation>
    </message>
    <message>
        <source>本机没有这个串口，请选择其它串口重试</source>
        <translation>No such port on this computer: choose another port and try again</translation>
    </message>
    <message>
        <source>短信报警模块进入正常模式后，点“确定”按钮</source>
        <translation>Put the SMS alarm module in normal mode, then click OK</translation>
    </message>
    <message>
        <source>请确认连接的端口是否正确，模块是否进入正常工作模式？</source>
        <translation>No answer: check the port and that the module is in normal mode</translation>
    </message>
    <message>
        <source>当前通信串口：  %1</source>
        <translation>Serial port: %1</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>串口号：</source>
        <translation>Serial port:</translation>
    </message>
    <message>
        <source>没有串口 %1，请选择一个串口</source>
        <translation>There is no port %1: choose a port</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>请等待%1</source>
        <translation>Please wait%1</translation>
    </message>
    <message>
        <source>无应答，重试中（第 %1 次）</source>
        <translation>No answer, retrying (%1)</translation>
    </message>
    <message>
        <source>号码%1</source>
        <translation>Number %1</translation>
    </message>
    <message>
        <source>AI1高</source>
        <translation>AI1 high</translation>
    </message>
    <message>
        <source>AI2高</source>
        <translation>AI2 high</translation>
    </message>
    <message>
        <source>AI3高</source>
        <translation>AI3 high</translation>
    </message>
    <message>
        <source>AI4高</source>
        <translation>AI4 high</translation>
    </message>
    <message>
        <source>AI1低</source>
        <translation>AI1 low</translation>
    </message>
    <message>
        <source>AI2低</source>
        <translation>AI2 low</translation>
    </message>
    <message>
        <source>AI3低</source>
        <translation>AI3 low</translation>
    </message>
    <message>
        <source>AI4低</source>
        <translation>AI4 low</translation>
    </message>
    <message>
        <source>通道有效</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>报警电平</source>
        <translation>Alarm level</translation>
    </message>
    <message>
        <source>报警继电器</source>
        <translation>Alarm relay</translation>
    </message>
    <message>
        <source>报警号码</source>
        <translation>Alarm numbers</translation>
    </message>
    <message>
        <source>报警信息</source>
        <translation>Alarm message</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>继电器1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>继电器2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>继电器3</source>
        <translation>Relay 3</translation>
    </message>
    <message>
        <source>报警通道信息</source>
        <translation>Alarm channels</translation>
    </message>
    <message>
        <source>报警次数</source>
        <translation>Alarm count</translation>
    </message>
    <message>
        <source>报警时间间隔</source>
        <translation>Alarm interval</translation>
    </message>
    <message>
        <source>窗口系数</source>
        <translation>Window coefficient</translation>
    </message>
    <message>
        <source>查  询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>设  置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>重新设置所有参数！</source>
        <translation>Sets all parameters again</translation>
    </message>
    <message>
        <source>输入数据超出范围！</source>
        <translation>Value out of range</translation>
    </message>
    <message>
        <source>输入数据格式错误！</source>
        <translation>Wrong value format</translation>
    </message>
    <message>
        <source>请输入8位汉字！</source>
        <translation>At most 8 characters</translation>
    </message>
    <message>
        <source>请输入0到2.0V之间的数值！</source>
        <translation>Enter a value from 0 to 2.0 V</translation>
    </message>
    <message>
        <source>小数位数最大为1！</source>
        <translation>At most one decimal place</translation>
    </message>
    <message>
        <source>请输入数字或“.”！</source>
        <translation>Enter digits or &quot;.&quot;</translation>
    </message>
    <message>
        <source>请输入1~15！</source>
        <translation>Enter 1 to 15</translation>
    </message>
    <message>
        <source>请输入1~255数据”！</source>
        <translation>Enter 1 to 255</translation>
    </message>
    <message>
        <source>请输入数字符！</source>
        <translation>Enter digits</translation>
    </message>
    <message>
        <source>无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。</source>
        <translation>No valid answer: check the connection and the module, then click &quot;Query&quot; again.</translation>
    </message>
    <message>
        <source>“%1”中没有有效的数值，请修改后再设置！</source>
        <translation>&quot;%1&quot; holds no valid value: correct it, then set again.</translation>
    </message>
    <message>
        <source>请输入11位数字！</source>
        <translation>Enter 11 digits</translation>
    </message>
    <message>
        <source>号码存在未设定的电话号码，若采用默认的电话号码“13500000000”。</source>
        <translation>Some numbers are empty. Use the default number &quot;13500000000&quot; for them?</translation>
    </message>
    <message>
        <source>号码设置</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>仅设置选中的号码！</source>
        <translation>Sets only the selected numbers</translation>
    </message>
    <message>
        <source>请输入数字！</source>
        <translation>Enter digits</translation>
    </message>
    <message>
        <source>号码1</source>
        <translation>Number 1</translation>
    </message>
    <message>
        <source>号码2</source>
        <translation>Number 2</translation>
    </message>
    <message>
        <source>号码3</source>
        <translation>Number 3</translation>
    </message>
    <message>
        <source>号码4</source>
        <translation>Number 4</translation>
    </message>
    <message>
        <source>号码5</source>
        <translation>Number 5</translation>
    </message>
    <message>
        <source>查询号码</source>
        <translation>Query numbers</translation>
    </message>
    <message>
        <source>设置号码</source>
        <translation>Set numbers</translation>
    </message>
    <message>
        <source>您输入的 号码%1 非1开头，请重新设置号码后，再次设置号码。</source>
        <translation>Number %1 does not start with 1: correct it, then set again.</translation>
    </message>
    <message>
        <source>您输入的 号码%1 非13、15、18开头，请重新设置号码后，再次设置号码。</source>
        <translation>Number %1 does not start with 13, 15 or 18: correct it, then set again.</translation>
    </message>
    <message>
        <source>号码%1，输入手机号码位数不足，将不修改该手机号码！</source>
        <translation>Number %1 has too few digits and stays unchanged.</translation>
    </message>
    <message>
        <source>读取模拟量（单位：V）</source>
        <translation>Analog inputs (V)</translation>
    </message>
    <message>
        <source>读取模拟量</source>
        <translation>Read analog inputs</translation>
    </message>
    <message>
        <source>模拟量1：</source>
        <translation>Analog input 1:</translation>
    </message>
    <message>
        <source>模拟量2：</source>
        <translation>Analog input 2:</translation>
    </message>
    <message>
        <source>模拟量3：</source>
        <translation>Analog input 3:</translation>
    </message>
    <message>
        <source>模拟量4：</source>
        <translation>Analog input 4:</translation>
    </message>
    <message>
        <source>是否将短信报警模块恢复出厂参数设置？</source>
        <translation>Restore the factory settings of the SMS alarm module?</translation>
    </message>
    <message>
        <source>请重新给短信报警模块上电！</source>
        <translation>Switch the SMS alarm module off and on again.</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>注意：恢复出厂设置，需重启短信报警模块！</source>
        <translation>Note: after a factory reset, restart the SMS alarm module.</translation>
    </message>
    <message>
        <source>密码长度不足，请输入两位密码！</source>
        <translation>Password too short: enter two characters.</translation>
    </message>
    <message>
        <source>请重新输入两个字节的汉字或字符！</source>
        <translation>Enter the password again: two characters.</translation>
    </message>
    <message>
        <source>密码设置</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>注意：密码长度为两个汉字或字符！</source>
        <translation>Note: the password is two characters (Chinese or other).</translation>
    </message>
    <message>
        <source>查询密码</source>
        <translation>Query password</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Set password</translation>
    </message>
    <message>
        <source>继电器控制</source>
        <translation>Relay control</translation>
    </message>
    <message>
        <source>继电器1开</source>
        <translation>Relay 1 on</translation>
    </message>
    <message>
        <source>继电器1关</source>
        <translation>Relay 1 off</translation>
    </message>
    <message>
        <source>继电器2开</source>
        <translation>Relay 2 on</translation>
    </message>
    <message>
        <source>继电器2关</source>
        <translation>Relay 2 off</translation>
    </message>
    <message>
        <source>继电器3开</source>
        <translation>Relay 3 on</translation>
    </message>
    <message>
        <source>继电器3关</source>
        <translation>Relay 3 off</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>查询版本</source>
        <translation>Query version</translation>
    </message>
    <message>
        <source>查询模块的版本号</source>
        <translation>Reads the module&apos;s firmware version</translation>
    </message>
    <message>
        <source>文件的版本为 %1，比本工具新；本工具只认识版本 %2</source>
        <translation>The file&apos;s version %1 is newer than this tool, which knows version %2 only</translation>
    </message>
    <message>
        <source>无法读取：%1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>无法保存：%1</source>
        <translation>Cannot save: %1</translation>
    </message>
    <message>
        <source>系统错误 %1（%2）</source>
        <translation>System error %1 (%2)</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>未选中</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>文件大于 1 MiB，不是配置文件</source>
        <translation>File larger than 1 MiB: not a configuration file</translation>
    </message>
    <message>
        <source>不是有效的 JSON（UTF-8）</source>
        <translation>Not valid JSON (UTF-8)</translation>
    </message>
    <message>
        <source>不是本工具的配置文件：“format”应为“rx58l0103-configuration”</source>
        <translation>Not a configuration file of this tool: &quot;format&quot; must be &quot;rx58l0103-configuration&quot;</translation>
    </message>
    <message>
        <source>“version”应为正整数</source>
        <translation>&quot;version&quot; must be a positive whole number</translation>
    </message>
    <message>
        <source>未知的键（请检查拼写）</source>
        <translation>Unknown key (check the spelling)</translation>
    </message>
    <message>
        <source>键重复出现</source>
        <translation>Key given twice</translation>
    </message>
    <message>
        <source>应为对象 { … }</source>
        <translation>Must be an object { … }</translation>
    </message>
    <message>
        <source>应为文本</source>
        <translation>Must be text</translation>
    </message>
    <message>
        <source>应为 true 或 false</source>
        <translation>Must be true or false</translation>
    </message>
    <message>
        <source>应为 &quot;high&quot; 或 &quot;low&quot;</source>
        <translation>Must be &quot;high&quot; or &quot;low&quot;</translation>
    </message>
    <message>
        <source>应为 0 到 9.9 之间、最多一位小数的伏数</source>
        <translation>Must be volts from 0 to 9.9, at most one decimal</translation>
    </message>
    <message>
        <source>应为 0 到 3 的整数（0 为无继电器）</source>
        <translation>Must be a whole number from 0 to 3 (0: no relay)</translation>
    </message>
    <message>
        <source>应为号码 1 到 5 的列表，每个号码最多一次</source>
        <translation>Must be a list of numbers 1 to 5, each at most once</translation>
    </message>
    <message>
        <source>报警信息最多 8 个字符（UTF-16 码元），且不能含控制字符</source>
        <translation>Alarm message: at most 8 characters (UTF-16 code units), no control characters</translation>
    </message>
    <message>
        <source>应为 1 到 15 的整数</source>
        <translation>Must be a whole number from 1 to 15</translation>
    </message>
    <message>
        <source>应为 1 到 255 的整数（分钟）</source>
        <translation>Must be a whole number from 1 to 255 (minutes)</translation>
    </message>
    <message>
        <source>应为 0 到 2.0 之间、最多一位小数的伏数</source>
        <translation>Must be volts from 0 to 2.0, at most one decimal</translation>
    </message>
    <message>
        <source>应为以 13、15 或 18 开头的 11 位数字</source>
        <translation>Must be 11 digits starting with 13, 15 or 18</translation>
    </message>
    <message>
        <source>所选的是文件夹</source>
        <translation>A folder was chosen</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>No write permission</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>No such folder</translation>
    </message>
    <message>
        <source>关于 RX58L0103</source>
        <translation>About RX58L0103</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>厂家：%1</source>
        <translation>Maker: %1</translation>
    </message>
    <message>
        <source>下次启动时使用该语言</source>
        <translation>Use this language from the next start</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>重新启动本工具后生效。</source>
        <translation>Takes effect when the tool starts again.</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>当前串口</source>
        <translation>Current port</translation>
    </message>
    <message>
        <source>厂家</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>模拟量%1</source>
        <translation>Analog input %1</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>MIT 许可证 (MIT License). Copyright © 2026 RX58L0103 tool developers.</source>
        <translation>MIT License. Copyright © 2026 RX58L0103 tool developers.</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>与串口的连接已断开，请点“设置串口”重新连接！</source>
        <translation>Serial port connection lost: click &quot;Serial port&quot; to connect again.</translation>
    </message>
    <message>
        <source>与串口的连接已断开（%1），请点“设置串口”重新连接！</source>
        <translation>Serial port connection lost (%1): click &quot;Serial port&quot; to connect again.</translation>
    </message>
    <message>
        <source>%1
以下更改未写入模块：%2</source>
        <translation>%1
Not written to the module: %2</translation>
    </message>
    <message>
        <source>当前通信串口：  %1（已断开）</source>
        <translation>Serial port: %1 (disconnected)</translation>
    </message>
    <message>
        <source>配置文件“%1”第 %2 行，“%3”：%4</source>
        <translation>Configuration file &quot;%1&quot; line %2, &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>配置文件“%1”第 %2 行：%3</source>
        <translation>Configuration file &quot;%1&quot; line %2: %3</translation>
    </message>
    <message>
        <source>配置文件“%1”，“%2”：%3</source>
        <translation>Configuration file &quot;%1&quot;, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>配置文件“%1”：%2</source>
        <translation>Configuration file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>模块与配置文件“%1”不同：</source>
        <translation>The module differs from configuration file &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>%1
%2: 文件 %3, 模块 %4</source>
        <translation>%1
%2: file %3, module %4</translation>
    </message>
    <message>
        <source>保存配置…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>打开配置…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>与模块比较</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>与文件一致</source>
        <translation>The module matches the file.</translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <source>打开配置</source>
        <translation>Open configuration</translation>
    </message>
    <message>
        <source>配置文件 (*.json)</source>
        <translation>Configuration files (*.json)</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>通信记录</source>
        <translation>Traffic log</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>无号码</source>
        <translation>No numbers</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <source>帧不完整</source>
        <translation>Frame incomplete</translation>
    </message>
    <message>
        <source>未知命令</source>
        <translation>Unknown command</translation>
    </message>
    <message>
        <source>丢弃：帧头不符</source>
        <translation>Dropped: wrong header</translation>
    </message>
    <message>
        <source>丢弃：操作字节不是 03</source>
        <translation>Dropped: operation byte not 03</translation>
    </message>
    <message>
        <source>丢弃：不处理的命令</source>
        <translation>Dropped: command not handled</translation>
    </message>
    <message>
        <source>含多个应答</source>
        <translation>Several answers</translation>
    </message>
    <message>
        <source>超过 101 字节</source>
        <translation>Over 101 bytes</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>间隔 ms</source>
        <translation>Gap ms</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>保存通信记录</source>
        <translation>Save traffic log</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>无法保存通信记录：%1</source>
        <translation>Cannot save the traffic log: %1</translation>
    </message>
    <message>
        <source>通道%1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>通道 (%1)</source>
        <translation>Channel (%1)</translation>
    </message>
    <message>
        <source>号码 (%1)</source>
        <translation>Number (%1)</translation>
    </message>
    <message>
        <source>号码 %1</source>
        <translation>Numbers %1</translation>
    </message>
    <message>
        <source>启用 通道%1</source>
        <translation>Enabled: channels %1</translation>
    </message>
    <message>
        <source>启用 无通道</source>
        <translation>Enabled: no channels</translation>
    </message>
    <message>
        <source>继电器%1</source>
        <translation>Relay %1</translation>
    </message>
    <message>
        <source>DI1高</source>
        <translation>DI1 high</translation>
    </message>
    <message>
        <source>DI2高</source>
        <translation>DI2 high</translation>
    </message>
    <message>
        <source>DI3高</source>
        <translation>DI3 high</translation>
    </message>
    <message>
        <source>DI4高</source>
        <translation>DI4 high</translation>
    </message>
    <message>
        <source>DI1低</source>
        <translation>DI1 low</translation>
    </message>
    <message>
        <source>DI2低</source>
        <translation>DI2 low</translation>
    </message>
    <message>
        <source>DI3低</source>
        <translation>DI3 low</translation>
    </message>
    <message>
        <source>DI4低</source>
        <translation>DI4 low</translation>
    </message>
    <message>
        <source>找不到文件</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>没有读取权限</source>
        <translation>No permission to read the file</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>读写出错</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>firmware version</translation>
    </message>
    <message>
        <source>模拟量</source>
        <translation>analog inputs</translation>
    </message>
    <message>
        <source>握手</source>
        <translation>handshake</translation>
    </message>
    <message>
        <source>模块中的这条信息含有无法显示的字符：%1</source>
        <translation>The module&apos;s message holds characters that cannot be shown: %1</translation>
    </message>
    <message>
        <source>报警信息含有窗口无法显示的字符，请用命令行工具写入或比较</source>
        <translation>the alarm message holds characters the window cannot show: write or compare it with the command-line tool</translation>
    </message>
    <message>
        <source>%1含有窗口无法显示的字符：%2</source>
        <translation>%1 holds characters the window cannot show: %2</translation>
    </message>
    <message>
        <source>模块已与文件一致，没有写入任何内容</source>
        <translation>the module already holds the file: nothing was written</translation>
    </message>
    <message>
        <source>以 0.1 V 的精度重新写入：%1</source>
        <translation>re-sent at 0.1 V: %1</translation>
    </message>
    <message>
        <source>模块不接受这些号码：%1</source>
        <translation>the module does not take these numbers: %1</translation>
    </message>
    <message>
        <source>模块没有回答：%1</source>
        <translation>No answer from the module: %1</translation>
    </message>
    <message>
        <source>模块的回答格式不正确：%1</source>
        <translation>The module&apos;s answers were malformed: %1</translation>
    </message>
    <message>
        <source>与串口的连接已断开（%1）：请检查连接后再次运行该命令。</source>
        <translation>The connection to the serial port was lost (%1): check the cable and the adapter, then run the command again.</translation>
    </message>
    <message>
        <source>电压按线路传送的精度（0.1 V）比较</source>
        <translation>volts compared at the resolution the line carries (0.1 V)</translation>
    </message>
    <message>
        <source>模块中的值超出范围：%1</source>
        <translation>values in the module out of their range: %1</translation>
    </message>
    <message>
        <source>以下号码未能从模块读取：%1
请确认连接后重新点“查询号码”。</source>
        <translation>These numbers could not be read from the module: %1
Check the connection, then click “Query numbers” again.</translation>
    </message>
    <message>
        <source>显示的参数未从当前连接的模块读取：点“查  询”读取，或点“设  置”将其写入。</source>
        <translation>The settings shown were not read from the module now connected: click “Query” to read them, or “Set” to write them.</translation>
    </message>
    <message>
        <source>没有更改需要写入模块。是否将显示的全部参数写入模块？</source>
        <translation>There are no changes to write. Write all the settings shown to the module?</translation>
    </message>
    <message>
        <source>以下字段未从模块读取或为空，将按括号中的值写入模块：%1 是否继续？</source>
        <translation>These fields were not read from the module or are empty, and will be written as shown in brackets: %1. Continue?</translation>
    </message>
    <message>
        <source>没有更改的号码需要写入模块。是否将显示的全部号码写入模块？</source>
        <translation>There are no changed numbers to write. Write all the numbers shown to the module?</translation>
    </message>
    <message>
        <source>已被其它程序占用</source>
        <translation>in use by another program</translation>
    </message>
    <message>
        <source>串口不存在</source>
        <translation>no such port</translation>
    </message>
    <message>
        <source>没有打开的权限</source>
        <translation>no permission to open it</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>本机没有串口，请接好串口线后重试</source>
        <translation>This computer has no serial port. Plug in the serial cable and try again.</translation>
    </message>
    <message>
        <source>查找模块</source>
        <translation>Find module</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>没有找到应答的模块，请确认模块已接好并进入正常工作模式。</source>
        <translation>No module answered. Check that the module is connected and in normal mode.</translation>
    </message>
    <message>
        <source>在 %1 上找到模块。</source>
        <translation>Module found on %1.</translation>
    </message>
    <message>
        <source>以下串口未能打开：%1</source>
        <translation>These ports could not be opened: %1</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>查询未完成</source>
        <translation>the query did not complete</translation>
    </message>
    <message>
        <source>与串口的连接已断开</source>
        <translation>the connection to the serial port was lost</translation>
    </message>
    <message>
        <source>写入未完成</source>
        <translation>the write did not complete</translation>
    </message>
    <message>
        <source>无法打开记录文件 %1</source>
        <translation>Cannot open the record file %1</translation>
    </message>
    <message>
        <source>正在记录到 %1
是否停止记录？</source>
        <translation>Recording to %1
Stop recording?</translation>
    </message>
    <message>
        <source>记录文件</source>
        <translation>Record file</translation>
    </message>
    <message>
        <source>无法写入记录文件 %1，记录已停止</source>
        <translation>Cannot write to the record file %1; recording has stopped</translation>
    </message>
    <message>
        <source>正在记录到 %1</source>
        <translation>Recording to %1</translation>
    </message>
    <message>
        <source>未记录</source>
        <translation>Not recording</translation>
    </message>
    <message>
        <source>记录文件…</source>
        <translation>Record file…</translation>
    </message>
    <message>
        <source>模块没有回答，实时读取已停止。</source>
        <translation>No answer from the module: live reading stopped.</translation>
    </message>
    <message>
        <source>模块的回答格式不正确，实时读取已停止。</source>
        <translation>The module&apos;s answer was malformed: live reading stopped.</translation>
    </message>
    <message>
        <source>与串口的连接已断开，实时读取已停止。</source>
        <translation>Serial port connection lost: live reading stopped.</translation>
    </message>
    <message>
        <source>1 分钟</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 分钟</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 分钟</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>文件“%1”：%2</source>
        <translation>File &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>实时模拟量</source>
        <translation>Live analog inputs</translation>
    </message>
    <message>
        <source>实时读取</source>
        <translation>Read live</translation>
    </message>
    <message>
        <source>时间跨度：</source>
        <translation>Time span:</translation>
    </message>
    <message>
        <source>保存CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>实时模拟量曲线</source>
        <translation>Live analog chart</translation>
    </message>
    <message>
        <source>时间（秒）</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>电压（V）</source>
        <translation>Voltage (V)</translation>
    </message>
    <message>
        <source>时间跨度</source>
        <translation>Time span</translation>
    </message>
    <message>
        <source>保存读数</source>
        <translation>Save readings</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;JSON lines 文件 (*.jsonl)</source>
        <translation>CSV files (*.csv);;JSON lines files (*.jsonl)</translation>
    </message>
    <message>
        <source>该设备在 %1 秒内没有再出现。</source>
        <translation>The device did not come back within %1 s.</translation>
    </message>
    <message>
        <source>线路断开后已在 %1 上重新连接，并从中断的步骤继续</source>
        <translation>reconnected on %1 after the line was lost, and went on from the step that was cut</translation>
    </message>
    <message>
        <source>与串口的连接已断开，请检查连接后点“连 接”重新连接！</source>
        <translation>Serial port connection lost: check the cable and click &quot;Connect&quot; to connect again.</translation>
    </message>
    <message>
        <source>与串口的连接已断开（%1），请检查连接后点“连 接”重新连接！</source>
        <translation>Serial port connection lost (%1): check the cable and click &quot;Connect&quot; to connect again.</translation>
    </message>
    <message>
        <source>无法确认 %1（%2）上的是断开前的模块：本次读到的参数都要写入，没有可比较的内容。</source>
        <translation>Cannot tell whether the module on %1 (%2) is the one lost: the run writes every value it read, so none is left to compare.</translation>
    </message>
    <message>
        <source>%1（%2）上现在是另一个模块：%3 断开前为 %4，现在为 %5。没有向它写入任何内容。</source>
        <translation>Another module is on %1 (%2) now: %3 was %4 before the line was lost and is %5 now. Nothing was written to it.</translation>
    </message>
    <message>
        <source>模块回答得太晚，实时读取已停止。</source>
        <translation>The module answered too late: live reading stopped.</translation>
    </message>
    <message>
        <source>模块回答得太晚（%1 ms 之后）：%2</source>
        <translation>The module answered too late (after %1 ms): %2</translation>
    </message>
</context>
</TS>
