<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation>%1 字节，应为 %2</translation>
    </message>
    <message>
        <source>block %1: %2</source>
        <translation>块 %1：%2</translation>
    </message>
    <message>
        <source>block %1 is for slot %2</source>
        <translation>块 %1 属于槽位 %2</translation>
    </message>
    <message>
        <source>an all-presets file</source>
        <translation>全部预设文件</translation>
    </message>
    <message>
        <source>The file %1 does not hold %2: %3.</source>
        <translation>文件 %1 不含%2：%3。</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>stopped by %1 while opening %2 (%3)</source>
        <translation>在打开 %2 时被 %1 停止（%3）</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for %2 on %3</source>
        <translation>在 %3 上等待 %2 时被 %1 停止</translation>
    </message>
    <message>
        <source>no answer from the processor on %1: %2 did not arrive within %3 s</source>
        <translation>%1 上的处理器无应答：%2 未在 %3 秒内到达</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>被 %1 停止：%2</translation>
    </message>
    <message>
        <source> -- answered No (give --yes to answer Yes)</source>
        <translation> -- 已回答“否”（--yes 回答“是”）</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation>（参见 --help）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;%2 (see --help)</source>
        <translation>未知命令“%1”%2（参见 --help）</translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation>（您是否想用 %1？）</translation>
    </message>
    <message>
        <source>%1 does not take --%2%3</source>
        <translation>%1 不接受 --%2%3</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace 需要文件名</translation>
    </message>
    <message>
        <source>the trace</source>
        <translation>跟踪文件</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>被 %1 停止</translation>
    </message>
    <message>
        <source> (the command itself was done)</source>
        <translation>（命令本身已完成）</translation>
    </message>
    <message>
        <source>test takes no words</source>
        <translation>test 不接受参数</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for the answer to the USB test on %2</source>
        <translation>在 %2 上等待 USB 测试应答时被 %1 停止</translation>
    </message>
    <message>
        <source>the processor on %1 did not answer the USB test within %2 s</source>
        <translation>%1 上的处理器未在 %2 秒内应答 USB 测试</translation>
    </message>
    <message>
        <source>pin-reset takes no words</source>
        <translation>pin-reset 不接受参数</translation>
    </message>
    <message>
        <source>the PIN reset could not be sent</source>
        <translation>无法发送 PIN 重置</translation>
    </message>
    <message>
        <source>the PIN reset answer (code 8)</source>
        <translation>PIN 重置的应答（代码 8）</translation>
    </message>
    <message>
        <source>cannot read the password file: </source>
        <translation>无法读取密码文件：</translation>
    </message>
    <message>
        <source>stopped by %1 at the password prompt</source>
        <translation>在密码提示处被 %1 停止</translation>
    </message>
    <message>
        <source>no password given (no terminal to ask on; use --password-file)</source>
        <translation>未提供密码（没有可询问的终端；请使用 --password-file）</translation>
    </message>
    <message>
        <source>  done</source>
        <translation>  完成</translation>
    </message>
    <message>
        <source>  interrupted</source>
        <translation>  已中断</translation>
    </message>
    <message>
        <source>  FAILED</source>
        <translation>  失败</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the password file</source>
        <translation>密码文件</translation>
    </message>
    <message>
        <source>flash needs exactly one image file</source>
        <translation>flash 需要恰好一个镜像文件</translation>
    </message>
    <message>
        <source>flash needs --port (one for each processor)</source>
        <translation>flash 需要 --port（每台处理器一个）</translation>
    </message>
    <message>
        <source>a port is named twice</source>
        <translation>某个端口被指定了两次</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation>服务密码：</translation>
    </message>
    <message>
        <source>--password-file goes with --service</source>
        <translation>--password-file 需与 --service 一起使用</translation>
    </message>
    <message>
        <source>%1: %2 bytes, %3 blocks, %4, sha256 %5</source>
        <translation>%1：%2 字节，%3 块，%4，sha256 %5</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>仅服务</translation>
    </message>
    <message>
        <source>%1: done, %2 blocks</source>
        <translation>%1：完成，%2 块</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1：失败：%2</translation>
    </message>
    <message>
        <source>the update is done, but the report %1 could not be written: %2</source>
        <translation>更新已完成，但无法写入报告 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>无法写入报告 %1：%2</translation>
    </message>
    <message>
        <source>stopped by %1 during the update: %2</source>
        <translation>更新期间被 %1 停止：%2</translation>
    </message>
    <message>
        <source>%1 of %2 processors failed</source>
        <translation>%2 台处理器中有 %1 台失败</translation>
    </message>
    <message>
        <source>set-service-password takes no words; the password is asked for, or read with --password-file</source>
        <translation>set-service-password 不接受参数；密码会被询问，或用 --password-file 读取</translation>
    </message>
    <message>
        <source>New service password:</source>
        <translation>新的服务密码：</translation>
    </message>
    <message>
        <source>Repeat it:</source>
        <translation>再输入一次：</translation>
    </message>
    <message>
        <source>the two entries differ</source>
        <translation>两次输入不一致</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>密码为空</translation>
    </message>
    <message>
        <source>the password dialog takes at most 16 characters</source>
        <translation>密码对话框最多接受 16 个字符</translation>
    </message>
    <message>
        <source>cannot store the password in </source>
        <translation>无法将密码保存到 </translation>
    </message>
    <message>
        <source>backup takes no words; name the file with -o FILE</source>
        <translation>backup 不接受参数；请用 -o 文件 指定文件</translation>
    </message>
    <message>
        <source>backup needs -o FILE</source>
        <translation>backup 需要 -o 文件</translation>
    </message>
    <message>
        <source>the restore was not started</source>
        <translation>恢复未开始</translation>
    </message>
    <message>
        <source>named with --port</source>
        <translation>由 --port 指定</translation>
    </message>
    <message>
        <source>ports takes no words</source>
        <translation>ports 不接受参数</translation>
    </message>
    <message>
        <source>watching ports (udev); Ctrl+C ends</source>
        <translation>正在监视端口（udev）；按 Ctrl+C 结束</translation>
    </message>
    <message>
        <source>watching ports (polling); Ctrl+C ends</source>
        <translation>正在监视端口（轮询）；按 Ctrl+C 结束</translation>
    </message>
    <message>
        <source>stopped by %1 on %2 while waiting for %3</source>
        <translation>在 %2 上等待 %3 时被 %1 停止</translation>
    </message>
    <message>
        <source>within %1 s</source>
        <translation>在 %1 秒内</translation>
    </message>
    <message>
        <source>because the port was lost</source>
        <translation>因为端口已丢失</translation>
    </message>
    <message>
        <source>no answer from %1: %2 did not arrive %3</source>
        <translation>%1 无应答：%2 未到达（%3）</translation>
    </message>
    <message>
        <source>the slot must be a number from 0 to 15, not &quot;%1&quot;</source>
        <translation>槽位必须是 0 到 15 的数字，而不是“%1”</translation>
    </message>
    <message>
        <source>presets list takes no further words</source>
        <translation>presets list 不接受更多参数</translation>
    </message>
    <message>
        <source>presets get needs a slot</source>
        <translation>presets get 需要槽位</translation>
    </message>
    <message>
        <source>presets get needs -o FILE</source>
        <translation>presets get 需要 -o 文件</translation>
    </message>
    <message>
        <source>presets put needs a single preset file</source>
        <translation>presets put 需要一个单个预设文件</translation>
    </message>
    <message>
        <source>presets reset needs a slot</source>
        <translation>presets reset 需要槽位</translation>
    </message>
    <message>
        <source>presets rename needs a slot and a name</source>
        <translation>presets rename 需要槽位和名称</translation>
    </message>
    <message>
        <source>presets needs list, get, put, reset or rename</source>
        <translation>presets 需要 list、get、put、reset 或 rename</translation>
    </message>
    <message>
        <source>unknown presets command &quot;%1&quot;%2</source>
        <translation>未知的 presets 命令“%1”%2</translation>
    </message>
    <message>
        <source>doctor takes no words</source>
        <translation>doctor 不接受参数</translation>
    </message>
    <message>
        <source>stopped by %1 while looking at %2</source>
        <translation>在检查 %2 时被 %1 停止</translation>
    </message>
    <message>
        <source>no serial ports found; name a port with --port</source>
        <translation>未找到串口；请用 --port 指定端口</translation>
    </message>
    <message>
        <source>the passphrase file</source>
        <translation>口令文件</translation>
    </message>
    <message>
        <source>cannot read the passphrase file %1: %2</source>
        <translation>无法读取口令文件 %1：%2</translation>
    </message>
    <message>
        <source>the passphrase file %1 holds no passphrase</source>
        <translation>口令文件 %1 中没有口令</translation>
    </message>
    <message>
        <source>the drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>%1 is empty: not a drawing</source>
        <translation>%1 为空：不是绘图</translation>
    </message>
    <message>
        <source>topology dump needs one FILE</source>
        <translation>topology dump 需要一个文件</translation>
    </message>
    <message>
        <source>topology check needs one FILE</source>
        <translation>topology check 需要一个文件</translation>
    </message>
    <message>
        <source>topology rekey needs IN and OUT</source>
        <translation>topology rekey 需要输入和输出</translation>
    </message>
    <message>
        <source>the new passphrase is empty; the drawing would be written without encryption</source>
        <translation>新口令为空；绘图将以未加密方式写入</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>unknown topology command &quot;%1&quot;%2</source>
        <translation>未知的 topology 命令“%1”%2</translation>
    </message>
    <message>
        <source>trace needs what to do: to-pcapng</source>
        <translation>trace 需要指定操作：to-pcapng</translation>
    </message>
    <message>
        <source>unknown trace action &quot;%1&quot;</source>
        <translation>未知的 trace 操作“%1”</translation>
    </message>
    <message>
        <source>to-pcapng takes a trace and an output file</source>
        <translation>to-pcapng 需要一个跟踪和一个输出文件</translation>
    </message>
    <message>
        <source>%1 is the trace being read; write the capture elsewhere</source>
        <translation>%1 是正在读取的跟踪；请把抓包写到别处</translation>
    </message>
    <message>
        <source>%1 holds no frame</source>
        <translation>%1 中没有帧</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 port(s)</source>
        <translation>%1：%2 帧，%3 个端口</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s</source>
        <translation>%1 未在 %2 秒内完成</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)%3</source>
        <translation>%1 失败（退出状态 %2）%3</translation>
    </message>
    <message>
        <source>%1: the udev rule %2 is in place.</source>
        <translation>%1：udev 规则 %2 已就位。</translation>
    </message>
    <message>
        <source>Hint: for the adapter of %1, &apos;%2&apos; writes %3%4:
%5</source>
        <translation>提示：对于 %1 的适配器，&apos;%2&apos; 会写入 %3%4：
%5</translation>
    </message>
    <message>
        <source> (replacing what it holds now)</source>
        <translation>（替换其当前内容）</translation>
    </message>
    <message>
        <source>no USB serial adapter found: plug the processor in or name its port with --port</source>
        <translation>未找到 USB 串口适配器：请插上处理器，或用 --port 指定其端口</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is never replaced</source>
        <translation>%1 不是普通文件；绝不会替换它</translation>
    </message>
    <message>
        <source>%1 exists and holds another rule; give --yes to replace it</source>
        <translation>%1 已存在且含有其他规则；加 --yes 可替换</translation>
    </message>
    <message>
        <source>the udev rules folder %1 does not exist: is udev installed?</source>
        <translation>udev 规则文件夹 %1 不存在：是否已安装 udev？</translation>
    </message>
    <message>
        <source>%1 is in place:
%2</source>
        <translation>%1 已就位：
%2</translation>
    </message>
    <message>
        <source>The rule for %1 goes into %2:
%3</source>
        <translation>%1 的规则写入 %2：
%3</translation>
    </message>
    <message>
        <source>%1 can be written by root only; run
  %2</source>
        <translation>只有 root 能写入 %1；请运行
  %2</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev reads the new rule by itself at the next device event; unplug the adapter and plug it in again.</source>
        <translation>无法运行 %1（%2）：udev 会在下一次设备事件时自行读取新规则；请拔下适配器再插上。</translation>
    </message>
    <message>
        <source>%1; the rule is written: unplug the adapter and plug it in again</source>
        <translation>%1；规则已写入：请拔下适配器再插上</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port now follows them.</source>
        <translation>udev 已重新加载规则；适配器的端口现在遵循这些规则。</translation>
    </message>
    <message>
        <source>%1 is a port on a serial server; a udev rule belongs on the computer that the adapter is plugged into</source>
        <translation>%1 是串口服务器上的端口；udev 规则应放在插着适配器的那台电脑上</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter plugged in?</source>
        <translation>%1 不存在：适配器是否已插好？</translation>
    </message>
    <message>
        <source>%1 is a pseudo-terminal, not a USB serial adapter: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 是伪终端，不是 USB 串口适配器：它没有可用于 udev 规则的 USB 厂商和产品 ID</translation>
    </message>
    <message>
        <source>%1 (%2) is not a device on a bus (%3 has no device): it has no USB vendor and product ID for a udev rule</source>
        <translation>%1（%2）不是总线上的设备（%3 没有设备）：它没有可用于 udev 规则的 USB 厂商和产品 ID</translation>
    </message>
    <message>
        <source>%1: the USB IDs in %2 are not four hex digits each (&quot;%3&quot;, &quot;%4&quot;)</source>
        <translation>%1：%2 中的 USB ID 不是各四位十六进制数字（“%3”，“%4”）</translation>
    </message>
    <message>
        <source>%1 (%2) is not on USB: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1（%2）不在 USB 上：它没有可用于 udev 规则的 USB 厂商和产品 ID</translation>
    </message>
    <message>
        <source>Service password changed. It is kept as a salted hash in %1 (section [settings], key %2).</source>
        <translation>服务密码已更改。它以加盐哈希的形式保存在 %1（[settings] 节，键 %2）。</translation>
    </message>
    <message>
        <source>the capture</source>
        <translation>抓包文件</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing was written</source>
        <translation>无法写入 %1：%2；未写入任何内容</translation>
    </message>
    <message>
        <source> (did you mean --%1?)</source>
        <translation>（您是否想用 --%1？）</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port 需要端口名</translation>
    </message>
    <message>
        <source>--baud needs a positive whole number, not &quot;%1&quot;</source>
        <translation>--baud 需要正整数，而不是“%1”</translation>
    </message>
    <message>
        <source>--timeout needs seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout 需要 0 到 86400 秒，而不是“%1”</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli </source>
        <translation>用法：kelvo-cli </translation>
    </message>
    <message>
        <source>name the port with --port P</source>
        <translation>请用 --port P 指定端口</translation>
    </message>
    <message>
        <source>this command takes one --port</source>
        <translation>此命令只接受一个 --port</translation>
    </message>
    <message>
        <source>the settings file %1</source>
        <translation>设置文件 %1</translation>
    </message>
    <message>
        <source>%1 %2 is the same file as %3; an output is never a file the command reads or writes otherwise</source>
        <translation>%1 %2 与 %3 是同一个文件；输出绝不能是命令另外读取或写入的文件</translation>
    </message>
    <message>
        <source>%1 %2 exists; give --yes to replace it</source>
        <translation>%1 %2 已存在；加 --yes 可替换</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>stopped by %1 at the question whether to replace %2</source>
        <translation>在询问是否替换 %2 时被 %1 停止</translation>
    </message>
    <message>
        <source>%1 exists; not replaced</source>
        <translation>%1 已存在；未替换</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli [options] COMMAND [words]

Services the processor over its USB serial port.

Commands:
</source>
        <translation>用法：kelvo-cli [选项] 命令 [参数]

通过 USB 串口维护处理器。

命令：
</translation>
    </message>
    <message>
        <source>
Options for every command:
</source>
        <translation>
所有命令的选项：
</translation>
    </message>
    <message>
        <source>
Each wait for the processor is bounded: 5 s for an answer unless --timeout S says
otherwise (test: 1 s; flash: 10 s for each reply during the update).
Ctrl-C (or SIGTERM, SIGHUP) stops a command wherever it is: the processor gets
SIGNOFF, the command says where it stopped and exits 130; a second Ctrl-C ends it at once.
Files: an output (-o, --report, --trace) is never a file the command also reads, never
a link, a FIFO or a device, and an existing one is replaced only with --yes.
Logs: --trace FILE or -v; or QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot; (frames),
&quot;kelvo.link.debug=true&quot;, &quot;kelvo.firmware.debug=true&quot;, &quot;kelvo.presets.debug=true&quot;.

Exit status: 0 done, 1 the processor did not answer or the link failed, 2 usage or bad
input (nothing was sent), 130 interrupted.
`kelvo-cli COMMAND --help` tells more about a command.
</source>
        <translation>
每次等待处理器都有上限：每个应答 5 秒，除非 --timeout S
另有指定（test：1 秒；flash：更新期间每个应答 10 秒）。
Ctrl-C（或 SIGTERM、SIGHUP）在任何位置停止命令：处理器收到
SIGNOFF，命令说明停在何处并以 130 退出；再按一次 Ctrl-C 立即结束。
文件：输出（-o、--report、--trace）绝不是命令同时读取的文件，绝不是
链接、FIFO 或设备；已存在的输出只有加 --yes 才会被替换。
日志：--trace 文件 或 -v；或 QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot;（帧），
&quot;kelvo.link.debug=true&quot;、&quot;kelvo.firmware.debug=true&quot;、&quot;kelvo.presets.debug=true&quot;。

退出状态：0 完成，1 处理器无应答或连接失败，2 用法或
输入错误（未发送任何内容），130 被中断。
`kelvo-cli 命令 --help` 显示命令的更多说明。
</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli %1

%2
</source>
        <translation>用法：kelvo-cli %1

%2
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
选项：
</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation>不能输入空内容！</translation>
    </message>
    <message>
        <source>a preset name has at most %1 characters</source>
        <translation>预设名称最多 %1 个字符</translation>
    </message>
    <message>
        <source>a preset name holds only plain ASCII characters</source>
        <translation>预设名称只能包含普通 ASCII 字符</translation>
    </message>
    <message>
        <source>restore needs one all-presets file (or --saved [N])</source>
        <translation>restore 需要一个全部预设文件（或 --saved [N]）</translation>
    </message>
    <message>
        <source>the history was not written: %1</source>
        <translation>历史记录未写入：%1</translation>
    </message>
    <message>
        <source>restore --saved takes at most one number</source>
        <translation>restore --saved 最多接受一个数字</translation>
    </message>
    <message>
        <source>restore --saved N needs N from 1 (the newest)</source>
        <translation>restore --saved N 需要 N 从 1 开始（最新的）</translation>
    </message>
    <message>
        <source>no presets were saved before an update of %1 (in %2)</source>
        <translation>在 %1 的更新之前没有保存任何预设（在 %2 中）</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n saved backup(s) in %2; there is no number %3</source>
        <translation>
            <numerusform>%1 在 %2 中有 %n 个已保存的备份；没有编号 %3</numerusform>
        </translation>
    </message>
    <message>
        <source>restoring %1 (saved backup %2 of %3 for %4)</source>
        <translation>正在恢复 %1（%4 的已保存备份 %2/%3）</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; no backup is taken</source>
        <translation>仅服务：处理器处于引导程序中，无法发送其预设；不进行备份</translation>
    </message>
    <message>
        <source>--no-backup: the presets are not saved before the update</source>
        <translation>--no-backup：更新前不保存预设</translation>
    </message>
    <message>
        <source>%1: presets saved to %2</source>
        <translation>%1：预设已保存到 %2</translation>
    </message>
    <message>
        <source>history takes no words</source>
        <translation>history 不接受任何参数</translation>
    </message>
    <message>
        <source>--last needs a whole number from 1</source>
        <translation>--last 需要一个从 1 开始的整数</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and were skipped</source>
        <translation>
            <numerusform>%1 中有 %n 行无法读取，已跳过</numerusform>
        </translation>
    </message>
    <message>
        <source>--fix and --unfix undo each other; give one</source>
        <translation>--fix 与 --unfix 互相抵消；只能给出一个</translation>
    </message>
    <message>
        <source>nothing was saved to %1</source>
        <translation>未向 %1 保存任何内容</translation>
    </message>
    <message>
        <source>Preset %1 uploaded from %2.</source>
        <translation>已从 %2 上传预设 %1。</translation>
    </message>
    <message>
        <source>Preset %1 reset.</source>
        <translation>预设 %1 已重置。</translation>
    </message>
    <message>
        <source>Preset %1 renamed to %2.</source>
        <translation>预设 %1 已重命名为 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _)</source>
        <translation>“%1”不是简单的表名（字母、数字和 _）</translation>
    </message>
    <message>
        <source>topology recover needs FILE and OUT</source>
        <translation>topology recover 需要 文件 和 输出</translation>
    </message>
    <message>
        <source>OUT is the journal of FILE</source>
        <translation>输出 是 文件 的日志</translation>
    </message>
    <message>
        <source>topology example needs one FILE</source>
        <translation>topology example 需要一个 文件</translation>
    </message>
    <message>
        <source>the passphrase is empty; the drawing would be written without encryption</source>
        <translation>口令为空；绘图将以未加密方式写入</translation>
    </message>
    <message>
        <source>cannot write the example drawing: %1</source>
        <translation>无法写入示例绘图：%1</translation>
    </message>
    <message>
        <source>Wrote %1: an example drawing of %2 modules and %3 lines.</source>
        <translation>已写入 %1：一个包含 %2 个模块和 %3 条连线的示例绘图。</translation>
    </message>
    <message>
        <source>topology needs dump, check, rekey, recover or example</source>
        <translation>topology 需要 dump、check、rekey、recover 或 example</translation>
    </message>
    <message>
        <source>%1 frame(s) longer than %2 bytes (the first on line %3) keep only their first %2 bytes in %4: Wireshark reads no longer packet</source>
        <translation>%1 个超过 %2 字节的帧（第一个在第 %3 行）在 %4 中只保留前 %2 字节：Wireshark 不读取更长的数据包</translation>
    </message>
    <message>
        <source>nothing to fix on Windows: COM ports need no rule; an adapter that needs its maker&apos;s driver is named without --fix</source>
        <translation>Windows 上无需修复：COM 端口不需要规则；需要厂商驱动的适配器不加 --fix 也会列出</translation>
    </message>
    <message>
        <source>the udev rules folder %1 is a symbolic link (to %2); no rule is written through it</source>
        <translation>udev 规则文件夹 %1 是符号链接（指向 %2）；不会经由它写入规则</translation>
    </message>
    <message>
        <source>Writing %1:
%2</source>
        <translation>正在写入 %1：
%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 不是普通文件；保持原样</translation>
    </message>
    <message>
        <source>%1 holds a rule that kelvo-cli did not write; give --yes to remove it</source>
        <translation>%1 中的规则不是 kelvo-cli 写入的；加 --yes 才会删除</translation>
    </message>
    <message>
        <source>No udev rule of kelvo-cli doctor --fix is in %1.</source>
        <translation>%1 中没有 kelvo-cli doctor --fix 写入的 udev 规则。</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>已删除 %1。</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev forgets the rule at its next start; unplug the adapter and plug it in again.</source>
        <translation>无法运行 %1（%2）：udev 下次启动时会忘记该规则；请拔下适配器再重新插入。</translation>
    </message>
    <message>
        <source>%1; the rule is removed: unplug the adapter and plug it in again</source>
        <translation>%1；规则已删除：请拔下适配器再重新插入</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port is back to the system&apos;s own.</source>
        <translation>udev 已重新加载规则；适配器的端口恢复为系统自己的规则。</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Saves all 16 Global Presets into one all-presets file.</source>
        <translation>将全部 16 个全局预设保存到一个全部预设文件。</translation>
    </message>
    <message>
        <source>Asks the processor for every preset and writes the 4832-byte all-presets file under exactly the name given (by convention NAME.ept). An existing FILE is replaced only with --yes or after a question on a terminal; otherwise, and for anything but a regular file, exit status 2 before anything is sent. The file is written only when every slot arrived and each reply is a preset that restore would take; otherwise exit status 1 and FILE is left as it was. Each reply is awaited for --timeout S (5 s).
Exit status: 0 written, 1 no answer or not written, 2 usage, 130 interrupted.</source>
        <translation>向处理器请求每个预设，并以给定名称（惯例为 NAME.ept）原样写入 4832 字节的全部预设文件。已存在的文件只有加 --yes 或在终端确认后才会被替换；否则，以及对任何非普通文件，在发送任何内容前以退出状态 2 结束。只有每个槽位都已到达且每个应答都是 restore 能接受的预设时才写入文件；否则退出状态为 1，文件保持原样。每个应答等待 --timeout S（5 秒）。
退出状态：0 已写入，1 无应答或未写入，2 用法错误，130 被中断。</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>要写入的文件。</translation>
    </message>
    <message>
        <source>Uploads an all-presets file into the processor.</source>
        <translation>将全部预设文件上传到处理器。</translation>
    </message>
    <message>
        <source>Tests the connection (&quot;Test USB&quot;).</source>
        <translation>测试连接（“Test USB”）。</translation>
    </message>
    <message>
        <source>Sends USBTEST and waits for the processor&apos;s answer, 1 s unless --timeout S says otherwise.
Exit status 0 when it answered, 1 when not.</source>
        <translation>发送 USBTEST 并等待处理器应答，1 秒，除非 --timeout S 另有指定。
应答则退出状态为 0，否则为 1。</translation>
    </message>
    <message>
        <source>Resets the processor&apos;s PIN to the default PIN.</source>
        <translation>将处理器的 PIN 重置为默认 PIN。</translation>
    </message>
    <message>
        <source>Sends PINRESET with the digits of the defaultPin setting (config.ini, section [settings], 6874 when not set; any other value than four digits, or a settings file that cannot be read, is refused with exit status 2, nothing sent) and waits for the answer, 5 s unless --timeout S says otherwise. --config FILE reads the settings from FILE.</source>
        <translation>发送带有 defaultPin 设置数字的 PINRESET（config.ini 的 [settings] 节，未设置时为 6874；四位数字以外的值或无法读取的设置文件会以退出状态 2 被拒绝，不发送任何内容），并等待应答，5 秒，除非 --timeout S 另有指定。--config 文件 从该文件读取设置。</translation>
    </message>
    <message>
        <source>Settings file (default: config.ini).</source>
        <translation>设置文件（默认：config.ini）。</translation>
    </message>
    <message>
        <source>Says what could keep each serial port from opening.</source>
        <translation>说明什么可能阻止各个串口打开。</translation>
    </message>
    <message>
        <source>Write the udev rule for each USB serial adapter and reload udev.</source>
        <translation>为每个 USB 串口适配器写入 udev 规则并重新加载 udev。</translation>
    </message>
    <message>
        <source>Read the service password from the first line of FILE.</source>
        <translation>从文件的第一行读取服务密码。</translation>
    </message>
    <message>
        <source>Writes a firmware image into one or more processors.</source>
        <translation>将固件镜像写入一台或多台处理器。</translation>
    </message>
    <message>
        <source>&quot;Service only&quot; update.</source>
        <translation>“仅服务”更新。</translation>
    </message>
    <message>
        <source>Write a JSON record to FILE.</source>
        <translation>将 JSON 报告写入文件。</translation>
    </message>
    <message>
        <source>Changes the password of the &quot;Service only&quot; update.</source>
        <translation>更改“仅服务”更新的密码。</translation>
    </message>
    <message>
        <source>The Mender Update Module kelvo-processor and its inventory.</source>
        <translation>Mender 更新模块 kelvo-processor 及其清单。</translation>
    </message>
    <message>
        <source>Mender runs /usr/share/mender/modules/v3/kelvo-processor for each state of a
deployment, and that calls this command. The processors are the ports listed in
/etc/kelvo/mender-processors (or the file named by KELVO_MENDER_CONF), one a line:
a device path, rfc2217://HOST:PORT or socket://HOST:PORT; &apos;#&apos; starts a comment;
service-password-file = PATH and settings = PATH serve &quot;Service only&quot; artifacts.
The state lives in /var/lib/kelvo-mender (or KELVO_MENDER_STATE).
Download checks the image as flash does, before any processor is touched.
ArtifactInstall backs up the presets of every processor, then flashes all at once.
ArtifactCommit keeps the image as each processor&apos;s committed image.
SupportsRollback answers Yes when every processor has one (and a preset backup).
ArtifactRollback re-flashes each processor that took the new image with its
committed image and restores its presets. ArtifactFailure writes
last-failure.json; Cleanup removes what the deployment left.
`mender inventory` prints kelvo_processor=PORT, whether it answers the connection
test and the SHA-256 of its committed image.</source>
        <translation>Mender 在部署的每个状态运行 /usr/share/mender/modules/v3/kelvo-processor，
它再调用此命令。处理器是
/etc/kelvo/mender-processors（或 KELVO_MENDER_CONF 指定的文件）中列出的端口，每行一个：
设备路径、rfc2217://HOST:PORT 或 socket://HOST:PORT；&apos;#&apos; 开始注释；
service-password-file = 路径 和 settings = 路径 用于“仅服务”工件。
状态保存在 /var/lib/kelvo-mender（或 KELVO_MENDER_STATE）。
Download 像 flash 一样检查镜像，然后才接触任何处理器。
ArtifactInstall 先备份每台处理器的预设，然后同时刷写所有处理器。
ArtifactCommit 将镜像保留为每台处理器的已提交镜像。
SupportsRollback 在每台处理器都有已提交镜像（和预设备份）时回答“是”。
ArtifactRollback 用已提交镜像重新刷写每台接收了新镜像的处理器，
并恢复其预设。ArtifactFailure 写入
last-failure.json；Cleanup 删除部署留下的内容。
`mender inventory` 打印 kelvo_processor=PORT、它是否应答连接测试
以及其已提交镜像的 SHA-256。</translation>
    </message>
    <message>
        <source>Lists the serial ports.</source>
        <translation>列出串口。</translation>
    </message>
    <message>
        <source>Follow ports as they come and go.</source>
        <translation>跟随端口的出现和消失。</translation>
    </message>
    <message>
        <source>Lists, downloads, uploads, resets and renames single Global Presets.</source>
        <translation>列出、下载、上传、重置和重命名单个全局预设。</translation>
    </message>
    <message>
        <source>list            the 16 presets as &quot;000.&quot; to &quot;015.&quot; with their names; with --json each slot&apos;s name and the four bytes after it
get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F (317 bytes, by convention NAME.preset), written under exactly that name; an existing F is replaced only with --yes or after a question on a terminal, else exit status 2 before anything is sent
put F           uploads the single preset file F into the slot named inside it; asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) is refused with exit status 2 before anything is sent
reset SLOT      resets the preset of SLOT
rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)
Each wait for the processor is bounded by --timeout S (5 s); --yes answers the questions.
Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad file, 130 interrupted.</source>
        <translation>list            以 &quot;000.&quot; 到 &quot;015.&quot; 列出 16 个预设及其名称；加 --json 时列出每个槽位的名称及其后的四个字节
get SLOT -o F   将 SLOT（0-15）的预设下载到单个预设文件 F（317 字节，惯例为 NAME.preset），原样使用该名称写入；已存在的 F 只有加 --yes 或在终端确认后才会被替换，否则在发送任何内容前以退出状态 2 结束
put F           将单个预设文件 F 上传到其中指定的槽位；先询问（--yes）；不是完好预设（大小、头部、槽位、校验和）的文件会在发送任何内容前以退出状态 2 被拒绝
reset SLOT      重置 SLOT 的预设
rename SLOT N   将 SLOT 的预设重命名为 N（最多 9 个字符，大写）
每次等待处理器都受 --timeout S（5 秒）限制；--yes 回答问题。
退出状态：0 完成，1 无应答或文件无法写入，2 用法或文件错误，130 被中断。</translation>
    </message>
    <message>
        <source>Read the passphrase from the first line of FILE.</source>
        <translation>从文件的第一行读取口令。</translation>
    </message>
    <message>
        <source>rekey: the new passphrase, first line of FILE.</source>
        <translation>rekey：新口令，取文件的第一行。</translation>
    </message>
    <message>
        <source>Converts a trace into a capture for Wireshark and tshark.</source>
        <translation>将跟踪转换为 Wireshark 和 tshark 可用的抓包文件。</translation>
    </message>
    <message>
        <source>For every serial port present and every --port: whether the device exists, whether your user may read and write it (its group), which other processes hold it open, and whether ModemManager or brltty is running. Only processes whose descriptors you may read are searched, so run it with sudo to see every holder. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most); a server set to drop its old user for a new one ends a session in progress. The exit status is 0 whatever is found.

For each USB serial adapter it also shows the udev rule that --fix writes into /etc/udev/rules.d/ (as root; otherwise it prints the sudo line to run): the adapter&apos;s vendor and product ID from sysfs, TAG+=&quot;uaccess&quot; (the user at the seat may use the port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager leaves it alone), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev then reloads its rules (udevadm control --reload, udevadm trigger). A file there with another rule is replaced only with --yes. --fix takes the adapters named with --port, else every one present; a pseudo-terminal or a serial server&apos;s port has no USB IDs and is refused (exit status 2). With --fix the exit status is 0 when the rules are in place, 1 when they could not be written or loaded, 2 when a port has no adapter.
--unfix removes the rules --fix wrote (those of the adapters named with --port, else every one in the folder) and reloads udev; a file there that kelvo-cli did not write is removed only with --yes, a symbolic link never. Exit status 0 when none is left, 1 when one could not be removed, 2 as for --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM replace /sys, /etc/udev/rules.d and udevadm (for tests).</source>
        <translation>对每个现有串口和每个 --port：设备是否存在，您的用户能否读写它（其所属组），哪些其他进程占用它，以及 ModemManager 或 brltty 是否在运行。只搜索您能读取其描述符的进程，用 sudo 运行可看到所有占用者。串口服务器上的端口（--port rfc2217://HOST:PORT 或 socket://HOST:PORT）会被解析并连接一次（最多 3 秒）；设为以新用户顶替旧用户的服务器会结束正在进行的会话。无论发现什么，退出状态都为 0。

对每个 USB 串口适配器，它还显示 --fix 写入 /etc/udev/rules.d/ 的 udev 规则（以 root 身份；否则打印要运行的 sudo 命令行）：来自 sysfs 的适配器厂商和产品 ID，TAG+=&quot;uaccess&quot;（座席用户可使用该端口），ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot;（ModemManager 不去碰它），GROUP=&quot;dialout&quot;，MODE=&quot;0660&quot;。然后 udev 重新加载规则（udevadm control --reload，udevadm trigger）。那里含有其他规则的文件只有加 --yes 才会被替换。--fix 处理用 --port 指定的适配器，否则处理所有现有适配器；伪终端或串口服务器的端口没有 USB ID，会被拒绝（退出状态 2）。使用 --fix 时，规则就位则退出状态为 0，无法写入或加载为 1，某端口没有适配器为 2。
--unfix 删除 --fix 写入的规则（用 --port 指定的适配器的规则，否则为文件夹中的全部），并重新加载 udev；那里不是 kelvo-cli 写入的文件只有加 --yes 才会删除，符号链接绝不删除。全部删除时退出状态为 0，有一条无法删除为 1，其余同 --fix 为 2。
KELVO_SYSFS_ROOT、KELVO_UDEV_RULES_DIR 和 KELVO_UDEVADM 替代 /sys、/etc/udev/rules.d 和 udevadm（用于测试）。</translation>
    </message>
    <message>
        <source>Remove the udev rules --fix wrote and reload udev.</source>
        <translation>删除 --fix 写入的 udev 规则并重新加载 udev。</translation>
    </message>
    <message>
        <source>The new password is asked for twice on the terminal without echo, or read
from the first line of --password-file. Only a salted hash is stored, in
the settings file (--config FILE, else config.ini); until one is stored
there, the factory password unlocks &quot;Service only&quot;.</source>
        <translation>新密码在终端上无回显地询问两次，或从
--password-file 的第一行读取。只保存加盐的哈希值，保存在
设置文件中（--config 文件，否则为 config.ini）；在那里保存之前，
出厂密码可解锁“仅服务”。</translation>
    </message>
    <message>
        <source>Reads, checks, re-keys and recovers a topology drawing file, or writes an example.</source>
        <translation>读取、检查、更换密钥和恢复拓扑绘图文件，或写出示例。</translation>
    </message>
    <message>
        <source>dump FILE: prints the module rows, then the line rows, one a line (JSON events module and line with --json).
check FILE: deciphers the file and runs SQLite&apos;s integrity check; exit status 1 when the file is damaged, 2 when it is whole but not a drawing.
rekey IN OUT: writes IN, read under the passphrase, to OUT under the new passphrase; with the same passphrase OUT is a verbatim copy. OUT is never IN nor any other file named (exit status 2); an existing OUT is replaced only with --yes or after a question on a terminal, written beside it and renamed into place, and never through a symbolic link.
recover FILE OUT: a save that broke off leaves a journal (FILE-journal) beside FILE, which dump, check, rekey and the editor&apos;s Load refuse to roll back because reading never writes. recover rolls it back into OUT, under the same passphrase, and leaves FILE and its journal as they are. OUT follows the rules of rekey.
A drawing is the two tables of the store as the store makes them, nothing else (no other table, view, trigger or index), with at most 10000 module rows and 100000 line rows, in a file of at most 48 MiB; anything else is not a drawing.
example FILE: writes a small drawing (three modules, two lines) under the passphrase, to try the other commands and the editor with; an existing FILE is replaced as OUT of rekey is.
The passphrase is the topology/passphrase setting of the config file (default built in), or the first line of --passphrase-file; the new one the first line of --new-passphrase-file, else the setting. Passphrases are never taken from the command line.
A new passphrase that is empty is refused (it would write the drawing unenciphered).
Files to read must be regular files; an empty file is not a drawing.
Exit status: 0 done (check: no damage), 1 damaged (check) or not written (rekey, recover), 2 a file that cannot be opened as a drawing (missing, not a regular file, empty, wrong passphrase, not a drawing, too many rows, a journal to roll back; recover: no journal to roll back) or another usage error.</source>
        <translation>dump 文件：先打印模块行，再打印连线行，每行一条（加 --json 时为 JSON 事件 module 和 line）。
check 文件：解密文件并运行 SQLite 完整性检查；文件损坏时退出状态为 1，完好但不是绘图时为 2。
rekey 输入 输出：将用口令读取的输入以新口令写入输出；口令相同时输出是逐字节副本。输出绝不是输入或其他指定的文件（退出状态 2）；已存在的输出只有加 --yes 或在终端确认后才会被替换，先写在旁边再改名到位，且绝不经由符号链接。
recover 文件 输出：中断的保存会在文件旁留下日志（文件-journal），dump、check、rekey 和编辑器的加载都拒绝回滚它，因为读取从不写入。recover 用同一口令将其回滚到输出，文件及其日志保持原样。输出遵循 rekey 的规则。
绘图就是存储所创建的两张表，别无其他（没有其他表、视图、触发器或索引），最多 10000 行模块和 100000 行连线，文件最大 48 MiB；其他一切都不是绘图。
example 文件：用口令写入一个小绘图（三个模块、两条连线），用来试用其他命令和编辑器；已存在的文件按 rekey 的输出规则替换。
口令是配置文件的 topology/passphrase 设置（默认内置），或 --passphrase-file 的第一行；新口令是 --new-passphrase-file 的第一行，否则为该设置。口令绝不从命令行获取。
空的新口令会被拒绝（那会以未加密方式写入绘图）。
要读取的文件必须是普通文件；空文件不是绘图。
退出状态：0 完成（check：无损坏），1 已损坏（check）或未写入（rekey、recover），2 无法作为绘图打开的文件（缺失、非普通文件、空、口令错误、不是绘图、行数过多、有待回滚的日志；recover：没有可回滚的日志）或其他用法错误。</translation>
    </message>
    <message>
        <source>dump, check: line table (default LineTable).</source>
        <translation>dump、check：连线表（默认 LineTable）。</translation>
    </message>
    <message>
        <source>dump, check: module table (default DeviceModTable).</source>
        <translation>dump、check：模块表（默认 DeviceModTable）。</translation>
    </message>
    <message>
        <source>TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window&apos;s support log. OUT gets a pcapng capture: one interface per port (link type USER0, named after the port), one packet per frame, outbound when the host sent it and inbound when the processor did, time from the trace&apos;s milliseconds. The trace is read a line at a time; a line longer than 1 MiB, a port name longer than 65535 bytes or a time beyond 2^64 microseconds is refused, and a frame longer than 262144 bytes keeps only its first 262144 bytes (exit status 1). An existing OUT is replaced only with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools (kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT.</source>
        <translation>TRACE 是 kelvo-cli --trace、kelvo-sim --trace 的跟踪或窗口的支持日志。OUT 得到一个 pcapng 抓包：每个端口一个接口（链路类型 USER0，以端口命名），每帧一个数据包，主机发送的为出站，处理器发送的为入站，时间取自跟踪的毫秒数。跟踪逐行读取；超过 1 MiB 的行、超过 65535 字节的端口名或超过 2^64 微秒的时间会被拒绝，超过 262144 字节的帧只保留其前 262144 字节（退出状态 1）。已存在的 OUT 只有加 --yes 才会被替换；OUT 绝不是跟踪本身。kelvo-tools 的 Lua 解析器（kelvo.lua）可解码这些帧：wireshark -X lua_script:kelvo.lua OUT。</translation>
    </message>
    <message>
        <source>Serial port (repeatable): a device, or a serial server&apos;s port rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>串口（可重复）：设备，或串口服务器的端口 rfc2217://HOST:PORT 或 socket://HOST:PORT。</translation>
    </message>
    <message>
        <source>Baud rate (default 57600).</source>
        <translation>波特率（默认 57600）。</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout.</source>
        <translation>在 stdout 上每行一个 JSON 对象。</translation>
    </message>
    <message>
        <source>Seconds to wait for each answer.</source>
        <translation>每个应答的等待秒数。</translation>
    </message>
    <message>
        <source>Answer Yes to every question (and replace an existing output: -o, --report, --trace).</source>
        <translation>对每个问题回答“是”（并替换已存在的输出：-o、--report、--trace）。</translation>
    </message>
    <message>
        <source>Write every frame (hex), stage and check to FILE, with milliseconds.</source>
        <translation>将每一帧（十六进制）、阶段和检查连同毫秒写入文件。</translation>
    </message>
    <message>
        <source>The same trace on stderr.</source>
        <translation>在 stderr 上输出同样的跟踪。</translation>
    </message>
    <message>
        <source>Show help.</source>
        <translation>显示帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Sends the 16 presets of FILE slot by slot, each after the processor has acknowledged the one before. A file that is not 16 sound presets (size, headers, slots 0 to 15 in order, checksums) is refused with exit status 2 before anything is sent. Each acknowledgement is awaited for --timeout S (5 s); --yes answers the question (without a terminal and without --yes nothing is sent: exit status 1).
--saved [N] restores the Nth newest (1, the default, is the newest) of the presets saved before an update of the processor on --port, from $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage or bad file, 130 interrupted.</source>
        <translation>逐个槽位发送文件中的 16 个预设，每个都在处理器确认上一个之后发送。不是 16 个完好预设（大小、头部、按顺序的槽位 0 到 15、校验和）的文件会在发送任何内容前以退出状态 2 被拒绝。每次确认等待 --timeout S（5 秒）；--yes 回答问题（没有终端且未加 --yes 时不发送任何内容：退出状态 1）。
--saved [N] 从 $XDG_DATA_HOME/kelvo-updater/backups/KEY/ 恢复 --port 上处理器在更新前保存的预设中第 N 新的一份（默认 1 为最新）。
退出状态：0 全部 16 个已确认，1 无应答或未确认，2 用法或文件错误，130 被中断。</translation>
    </message>
    <message>
        <source>Restore a backup saved before an update.</source>
        <translation>恢复更新前保存的备份。</translation>
    </message>
    <message>
        <source>The image is sent in 1024-byte blocks, each when the processor asks for it. The
processor addresses at most 255 blocks, and an image always takes one block more than
its whole kilobytes, so images of 261120 bytes (256 blocks) or more are refused
before anything is sent; 261119 bytes (255 blocks) is the largest. With several
--port options all processors are updated at once, one progress line each.
--service runs the &quot;Service only&quot; update, which needs the service password (asked
on the terminal without echo, or the first line of --password-file).
The update fails when it makes no progress within --timeout S (default 10 s; a
repeated block request or other traffic is no progress) or when the processor ends
it before it has asked for every block, naming the stage and the last block.
Ctrl-C or SIGTERM stops at the block in flight, sends SIGNOFF and exits 130.
Before a &quot;Firmware&quot; update the 16 Global Presets of each processor are saved to
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (the
last 10 per processor are kept; KEY is usb-SERIAL, the by-id name or the port); a
processor whose backup fails is not flashed (exit status 1) unless --no-backup.
&quot;Service only&quot; takes no backup: the loader cannot send the presets. Every run is
added to $XDG_DATA_HOME/kelvo-updater/history.jsonl (see kelvo-cli history).
--report FILE writes a JSON record of the run (result ok, failed or interrupted, the
last block acknowledged, times); an existing FILE is replaced only with --yes; a
report that cannot be written fails the command. Blocks are numbered from 0, as the
processor numbers them, in the report and in every message; the progress line counts
the blocks sent (&quot;12/60 blocks&quot;).
Exit status: 0 every processor done, 1 one failed or the report was not written,
2 usage, image or password refused (nothing sent), 130 interrupted.</source>
        <translation>镜像以 1024 字节的块发送，每块在处理器请求时发送。
处理器最多寻址 255 块，镜像总是比其整千字节数多占一块，
因此 261120 字节（256 块）或更大的镜像会在发送任何内容前被拒绝；
261119 字节（255 块）是最大值。使用多个
--port 选项时所有处理器同时更新，每台一行进度。
--service 执行“仅服务”更新，需要服务密码（在
终端上无回显地询问，或取 --password-file 的第一行）。
若在 --timeout S（默认 10 秒；重复的块请求或其他通信不算进展）内没有进展，
或处理器在请求完每个块之前结束更新，则更新失败，
并指出阶段和最后一块。
Ctrl-C 或 SIGTERM 在正在传输的块处停止，发送 SIGNOFF 并以 130 退出。
在“固件”更新之前，每台处理器的 16 个全局预设会保存到
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept（
每台处理器保留最近 10 个；KEY 为 usb-SERIAL、by-id 名称或端口）；
备份失败的处理器不会被刷写（退出状态 1），除非使用 --no-backup。
“仅服务”不做备份：引导程序无法发送预设。每次运行都会
追加到 $XDG_DATA_HOME/kelvo-updater/history.jsonl（参见 kelvo-cli history）。
--report 文件 写入本次运行的 JSON 报告（结果 ok、failed 或 interrupted，
最后确认的块，时间）；已存在的文件只有加 --yes 才会被替换；
无法写入的报告会使命令失败。块从 0 开始编号，与
处理器的编号相同，报告和每条消息中都是如此；进度行统计
已发送的块（&quot;12/60 blocks&quot;）。
退出状态：0 每台处理器都完成，1 有一台失败或报告未写入，
2 用法、镜像或密码被拒绝（未发送任何内容），130 被中断。</translation>
    </message>
    <message>
        <source>Update without saving the presets first.</source>
        <translation>不先保存预设直接更新。</translation>
    </message>
    <message>
        <source>Prints one port a line: its device path and what the system says about it. Ports given with --port are listed first while their device exists (a pseudo-terminal is not enumerated).
--long prints every port&apos;s VID:PID, USB serial number, by-id name (under /dev/serial/by-id), description and the key its backups and history go by (usb-SERIAL, else the by-id name, else the port), &quot;-&quot; for what the system does not say; --json gives them as fields (vidPid, serialNumber, byId, description, key). --port usb:SERIAL names the port of that USB serial number in every command.
With --watch it goes on and prints &quot;+ PORT&quot; and &quot;- PORT&quot; as ports come and go, until Ctrl+C or --timeout S.
JSON events: port, added, removed.</source>
        <translation>每行打印一个端口：设备路径及系统对它的描述。用 --port 指定的端口在其设备存在时排在最前（伪终端不会被枚举）。
--long 打印每个端口的 VID:PID、USB 序列号、by-id 名称（位于 /dev/serial/by-id 下）、描述，以及其备份和历史记录所用的键（usb-SERIAL，否则为 by-id 名称，再否则为端口），系统未提供的项显示为 &quot;-&quot;；--json 以字段形式给出（vidPid、serialNumber、byId、description、key）。--port usb:SERIAL 在每个命令中指代具有该 USB 序列号的端口。
加 --watch 时持续运行，端口出现和消失时打印 &quot;+ PORT&quot; 和 &quot;- PORT&quot;，直到 Ctrl+C 或 --timeout S。
JSON 事件：port、added、removed。</translation>
    </message>
    <message>
        <source>Show VID:PID, serial number, by-id name and key.</source>
        <translation>显示 VID:PID、序列号、by-id 名称和键。</translation>
    </message>
    <message>
        <source>Lists the updates, backups and restores done so far.</source>
        <translation>列出迄今为止进行的更新、备份和恢复。</translation>
    </message>
    <message>
        <source>Every update, backup and restore by kelvo-updater or kelvo-cli adds one JSON line to $XDG_DATA_HOME/kelvo-updater/history.jsonl: the UTC time, the program, the port, the processor&apos;s key (usb-SERIAL, the by-id name or the port), the job, the image with its size, SHA-256 and type, the result (ok, failed, interrupted, cancelled), the last block or slot and the backup file. This lists them, oldest first, one a line; with --json one &quot;run&quot; event each, as stored. --port P lists the runs on that port or of the processor on it (also usb:SERIAL); --last N the last N. Lines that cannot be read are skipped and counted. A history line that cannot be written never fails the job that wrote it.
Exit status: 0 listed, 1 the history cannot be read, 2 usage.</source>
        <translation>kelvo-updater 或 kelvo-cli 每进行一次更新、备份或恢复，都会向 $XDG_DATA_HOME/kelvo-updater/history.jsonl 添加一行 JSON：UTC 时间、程序、端口、处理器的键（usb-SERIAL、by-id 名称或端口）、任务、镜像及其大小、SHA-256 和类型、结果（ok、failed、interrupted、cancelled）、最后的块或槽位以及备份文件。此命令按从旧到新的顺序列出它们，每行一条；使用 --json 时，每条输出一个按原样存储的 &quot;run&quot; 事件。--port P 列出该端口上或连接在该端口上的处理器的运行（也可用 usb:SERIAL）；--last N 列出最后 N 条。无法读取的行会被跳过并计数。无法写入的历史记录行绝不会导致写入它的任务失败。
退出状态：0 已列出，1 无法读取历史记录，2 用法错误。</translation>
    </message>
    <message>
        <source>Only the last N runs.</source>
        <translation>仅最后 N 次运行。</translation>
    </message>
    <message>
        <source>For every COM port present and every --port: whether it exists, whether it opens (&quot;in use by another program&quot; when another program holds it), the USB adapter&apos;s vendor and product ID and, for adapters that need their maker&apos;s driver (FTDI, Silicon Labs CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver on Windows 10 and later. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most). The exit status is 0 whatever is found. --fix has nothing to do on Windows.</source>
        <translation>对每个现有的 COM 端口和每个 --port：是否存在、能否打开（被其他程序占用时为“被其他程序占用”）、USB 适配器的厂商和产品 ID，以及需要厂商驱动的适配器（FTDI、Silicon Labs CP210x、WCH CH340）需要哪一个。CDC-ACM 适配器在 Windows 10 及以后无需驱动。串口服务器上的端口（--port rfc2217://HOST:PORT 或 socket://HOST:PORT）只解析并连接一次（最多 3 秒）。无论发现什么，退出状态都是 0。--fix 在 Windows 上无事可做。</translation>
    </message>
    <message>
        <source>Nothing to fix on Windows; says so.</source>
        <translation>Windows 上无需修复；会如此说明。</translation>
    </message>
    <message>
        <source>Linux only: the Mender Update Module.</source>
        <translation>仅限 Linux：Mender 更新模块。</translation>
    </message>
    <message>
        <source>Not available on Windows.</source>
        <translation>Windows 上不可用。</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The settings file</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <source>USB Test:</source>
        <translation>USB 测试：</translation>
    </message>
    <message>
        <source>USB connection OK</source>
        <translation>USB 连接正常</translation>
    </message>
    <message>
        <source>USB Test</source>
        <translation>USB 测试</translation>
    </message>
    <message>
        <source>USB not connected.</source>
        <translation>USB 未连接。</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>No file name given for the export.</source>
        <translation>未提供导出的文件名。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>无法写入 %1：它是文件夹。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>无法写入 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is not writable.</source>
        <translation>无法写入 %1：文件不可写。</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>无法写入 %1：文件夹 %2 不存在。</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is not writable.</source>
        <translation>无法写入 %1：文件夹 %2 不可写。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pixel ratio %2 is out of range.</source>
        <translation>无法写入 %1：像素比 %2 超出范围。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 x %3 pixels are too many.</source>
        <translation>无法写入 %1：%2 x %3 像素太多。</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg or .pdf.</source>
        <translation>无法导出到 %1：名称必须以 .png、.svg 或 .pdf 结尾。</translation>
    </message>
    <message>
        <source>Cannot write %1: this build has no SVG writer; export PNG or PDF</source>
        <translation>无法写入 %1：此版本不支持写入 SVG；请导出为 PNG 或 PDF</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be four decimal digits.</source>
        <translation>%3 中的设置 %1/%2 为“%4”；它必须是四位十进制数字。</translation>
    </message>
    <message>
        <source>The settings file</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be %2.</source>
        <translation>设置文件 %1 无法被%2。</translation>
    </message>
    <message>
        <source>parsed</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is %3; set the password again with kelvo-cli set-service-password (or remove the line for the factory password).</source>
        <translation>%2 中的设置 %1 为%3；请用 kelvo-cli set-service-password 重新设置密码（或删除该行以使用出厂密码）。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>not a password hash</source>
        <translation>不是密码哈希</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be a number of seconds above 0 and up to 600.</source>
        <translation>%3 中的设置 %1/%2 为“%4”；它必须是大于 0 且不超过 600 的秒数。</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>普通文件</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1 %2: no such file</source>
        <translation>%1 %2：没有这个文件</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3</source>
        <translation>%1 %2 无法读取：%3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is read</source>
        <translation>%1 %2 是%3；只读取普通文件</translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; only a regular file is read</source>
        <translation>%1 %2 不是普通文件；只读取普通文件</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 需要文件名</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link; name the file itself (nothing is written through a link)</source>
        <translation>%1 %2 是符号链接；请指定文件本身（不经由链接写入任何内容）</translation>
    </message>
    <message>
        <source>cannot write %1 %2: %3</source>
        <translation>无法写入%1 %2：%3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is written</source>
        <translation>%1 %2 是%3；只写入普通文件</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 does not exist</source>
        <translation>无法写入%1 %2：文件夹 %3 不存在</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 cannot be written (%4)</source>
        <translation>无法写入%1 %2：文件夹 %3 不可写（%4）</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Could not write the file %1: it is not a regular file.</source>
        <translation>无法写入文件 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>The file %1 is %2 bytes long; %3 is %4 bytes.</source>
        <translation>文件 %1 长 %2 字节；%3 应为 %4 字节。</translation>
    </message>
    <message>
        <source>Could not read the file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Image refused: %1 does not exist.</source>
        <translation>镜像被拒绝：%1 不存在。</translation>
    </message>
    <message>
        <source>Image refused: %1 is not a regular file.</source>
        <translation>镜像被拒绝：%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Image refused: %1 is empty (0 bytes).</source>
        <translation>镜像被拒绝：%1 为空（0 字节）。</translation>
    </message>
    <message>
        <source>Image refused: %1 bytes need %2 blocks; the processor takes at most %3 blocks (files below %4 bytes).</source>
        <translation>镜像被拒绝：%1 字节需要 %2 块；处理器最多接受 %3 块（文件需小于 %4 字节）。</translation>
    </message>
    <message>
        <source>Image refused: cannot open %1: %2.</source>
        <translation>镜像被拒绝：无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>Image refused: cannot read %1 completely%2.</source>
        <translation>镜像被拒绝：无法完整读取 %1%2。</translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message>
        <source>Update failed: %1</source>
        <translation>更新失败：%1</translation>
    </message>
    <message>
        <source>The update failed at %1: %2.</source>
        <translation>更新在 %1 处失败：%2。</translation>
    </message>
    <message>
        <source>No answer from the processor for %1 s at %2.</source>
        <translation>处理器在 %2 处已 %1 秒无应答。</translation>
    </message>
    <message>
        <source>Stop, or Try again (the port is opened anew and the update starts again).</source>
        <translation>停止，或重试（重新打开端口并重新开始更新）。</translation>
    </message>
    <message>
        <source>Stop leaves the update where it is; the processor waits in its loader. Try again opens the port anew and starts the update from its first block.</source>
        <translation>“停止”让更新停在当前位置；处理器在其引导程序中等待。“重试”重新打开端口，并从第一块重新开始更新。</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>重试(&amp;T)</translation>
    </message>
    <message>
        <source>The update could not start again.</source>
        <translation>无法重新开始更新。</translation>
    </message>
    <message>
        <source>Update started again: %1 on %2.</source>
        <translation>已重新开始更新：%1，端口 %2。</translation>
    </message>
    <message>
        <source>Browse for update file</source>
        <translation>浏览更新文件</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation>
            <numerusform>%1 字节，%n 块</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation>
            <numerusform>已开始更新：%1（%n 块），端口 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>First browse for update file.</source>
        <translation>请先选择更新文件。</translation>
    </message>
    <message>
        <source>Password valid.</source>
        <translation>密码有效。</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; the update runs without a backup.</source>
        <translation>仅服务：处理器处于引导程序中，无法发送其预设；更新将在没有备份的情况下进行。</translation>
    </message>
    <message>
        <source>Saving the 16 Global Presets of the processor before the update…</source>
        <translation>正在更新前保存处理器的 16 个全局预设…</translation>
    </message>
    <message>
        <source>Presets saved to %1.</source>
        <translation>预设已保存到 %1。</translation>
    </message>
    <message>
        <source>The presets could not be saved before the update: %1</source>
        <translation>更新前无法保存预设：%1</translation>
    </message>
    <message>
        <source>The update was not started.</source>
        <translation>更新未启动。</translation>
    </message>
    <message>
        <source>The presets of the processor could not be saved before the update:
%1

Update without a backup?</source>
        <translation>更新前无法保存处理器的预设：
%1

不备份直接更新？</translation>
    </message>
    <message>
        <source>&amp;Update without backup</source>
        <translation>不备份直接更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Do not update</source>
        <translation>不更新(&amp;D)</translation>
    </message>
    <message>
        <source>The update starts again; the processor is in its loader, so its presets are not saved first.</source>
        <translation>更新重新开始；处理器处于引导程序中，因此不会先保存其预设。</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>无法写入历史记录：%1。</translation>
    </message>
</context>
<context>
    <name>FirmwareProgrammer</name>
    <message>
        <source>Image refused: an update is running; the image cannot change until it has ended.</source>
        <translation>镜像被拒绝：更新正在进行；更新结束前镜像不能更改。</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>第 %1 块，共 %2 块</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>awaiting the answer to the update start; last block acknowledged: </source>
        <translation>正在等待更新开始的应答；最后确认的块：</translation>
    </message>
    <message>
        <source>polling for the loader to be ready; last block acknowledged: </source>
        <translation>正在轮询直到引导程序就绪；最后确认的块：</translation>
    </message>
    <message>
        <source>transferring block %1 of %2; last block acknowledged: %3</source>
        <translation>正在传输第 %1 块，共 %2 块；最后确认的块：%3</translation>
    </message>
    <message>
        <source>awaiting the end of the update after all %1 blocks</source>
        <translation>已发送全部 %1 块，正在等待更新结束</translation>
    </message>
    <message>
        <source>transferring; last block acknowledged: </source>
        <translation>正在传输；最后确认的块：</translation>
    </message>
    <message>
        <source>the processor asked for block %1, but the image has %2 blocks (0 to %3)</source>
        <translation>处理器请求了第 %1 块，但镜像只有 %2 块（0 到 %3）</translation>
    </message>
    <message>
        <source>the processor ended the update before it had all blocks (%1 while %2)</source>
        <translation>处理器在收到全部块之前结束了更新（%1，%2）</translation>
    </message>
    <message>
        <source>Update finished,please select Disconnect and close software. Please restart device after 2 minutes</source>
        <translation>更新完成，请选择“断开”并关闭软件。请在 2 分钟后重启设备</translation>
    </message>
    <message>
        <source>Please connect the device firstly</source>
        <translation>请先连接设备</translation>
    </message>
</context>
<context>
    <name>FlashJob</name>
    <message>
        <source>no answer within %1 s while %2</source>
        <translation>%1 秒内无应答（%2）</translation>
    </message>
    <message>
        <source>the update could not start</source>
        <translation>更新无法开始</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message>
        <source>Ducker</source>
        <translation>闪避器</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>FBC panel</source>
        <translation>FBC 面板</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>频率图</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>图像面板</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>电平表</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>拓扑</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDeveModule</name>
    <message>
        <source>Port %1</source>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>DeviceID:</source>
        <translation>设备 ID：</translation>
    </message>
    <message>
        <source>Change a new ID</source>
        <translation>更改 ID</translation>
    </message>
    <message>
        <source>Input a new DeviceID</source>
        <translation>输入新的设备 ID</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Port %1, %2</source>
        <translation>端口 %1，%2</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>DeviceID %1</source>
        <translation>设备 ID %1</translation>
    </message>
    <message>
        <source>Starts a line at this port, or ends the line being drawn here</source>
        <translation>在此端口开始一条连线，或在此结束正在绘制的连线</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDuckerControl</name>
    <message>
        <source>Ducker</source>
        <translation>闪避器</translation>
    </message>
    <message>
        <source>Local Input</source>
        <translation>本地输入</translation>
    </message>
    <message>
        <source>Network Input</source>
        <translation>网络输入</translation>
    </message>
    <message>
        <source>BGM Setting</source>
        <translation>背景音乐设置</translation>
    </message>
</context>
<context>
    <name>Kelvo::CFilterBCPanel</name>
    <message>
        <source>Filter %1</source>
        <translation>滤波器 %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLFFt</name>
    <message>
        <source>Frequency plot</source>
        <translation>频率图</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>Frequency %1, level %2 to %3 dB</source>
        <translation>频率 %1，电平 %2 到 %3 dB</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLimitDGSlider</name>
    <message>
        <source>Gate</source>
        <translation>门限</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>扩展器</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7</source>
        <translation>%1：阈值 %2/%3，比率 %4/%5，增益 %6/%7</translation>
    </message>
    <message>
        <source>Dynamics curve</source>
        <translation>动态曲线</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLineDrawer</name>
    <message>
        <source>Line from %1 to %2</source>
        <translation>从 %1 到 %2 的连线</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 个点</translation>
    </message>
    <message>
        <source>Topology drawing</source>
        <translation>拓扑绘图</translation>
    </message>
    <message>
        <source>%1 modules, %2 lines</source>
        <translation>%1 个模块，%2 条连线</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>拓扑</translation>
    </message>
    <message>
        <source>module %1 port %2</source>
        <translation>模块 %1 端口 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>“%1”不是简单的表名（仅限字母、数字和 _）</translation>
    </message>
    <message>
        <source>not stored, key already taken: %1</source>
        <translation>未保存，键已被占用：%1</translation>
    </message>
    <message>
        <source>lines left out, their point lists cannot be read: %1</source>
        <translation>已略去连线，其点列表无法读取：%1</translation>
    </message>
    <message>
        <source>line %1: point list &quot;%2&quot; cannot be read</source>
        <translation>连线 %1：点列表“%2”无法读取</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMatrix</name>
    <message>
        <source>Routing matrix</source>
        <translation>路由矩阵</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMeter</name>
    <message>
        <source>Level meter</source>
        <translation>电平表</translation>
    </message>
    <message>
        <source>%1 of %2 segments</source>
        <translation>%1/%2 段</translation>
    </message>
</context>
<context>
    <name>Kelvo::TPNGPanel</name>
    <message>
        <source>Image panel</source>
        <translation>图像面板</translation>
    </message>
    <message>
        <source>Selected: shows the background picture</source>
        <translation>已选中：显示背景图片</translation>
    </message>
    <message>
        <source>Not selected: shows the foreground picture</source>
        <translation>未选中：显示前景图片</translation>
    </message>
</context>
<context>
    <name>Kelvo::XLed</name>
    <message>
        <source>Status LED</source>
        <translation>状态 LED</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>悬停</translation>
    </message>
    <message>
        <source>active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>状态 %1</translation>
    </message>
</context>
<context>
    <name>KelvoDesignerPlugin</name>
    <message>
        <source>Status LED</source>
        <translation>状态 LED</translation>
    </message>
    <message>
        <source>A status indicator filled with one of three colours: inactive, hover and active. Set dp_LedStatus or dp_active to choose the colour shown.</source>
        <translation>以三种颜色之一填充的状态指示灯：未激活、悬停和激活。用 dp_LedStatus 或 dp_active 选择显示的颜色。</translation>
    </message>
    <message>
        <source>Routing matrix, 18 x 18</source>
        <translation>路由矩阵，18 x 18</translation>
    </message>
    <message>
        <source>A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC matrix and the output matrix, head and mark labels. Raises OnChange with the crosspoint the user switched.</source>
        <translation>将 18 个输入路由到 18 个输出的切换按钮网格，带 FBC 矩阵和输出矩阵、表头和标记标签。以用户切换的交叉点触发 OnChange。</translation>
    </message>
    <message>
        <source>Ducker source and background music selection</source>
        <translation>闪避器音源与背景音乐选择</translation>
    </message>
    <message>
        <source>Two sections of 18 channel buttons, &quot;Source Select&quot; and &quot;BGM Setting&quot;; a channel is never a source and a background music channel at once.</source>
        <translation>两组各 18 个通道按钮，“Source Select”和“BGM Setting”；一个通道绝不会同时是音源和背景音乐通道。</translation>
    </message>
    <message>
        <source>Two-state colour button</source>
        <translation>双色按钮</translation>
    </message>
    <message>
        <source>A button that shows dp_selectColor while selected and dp_unSelectColor otherwise.</source>
        <translation>选中时显示 dp_selectColor、否则显示 dp_unSelectColor 的按钮。</translation>
    </message>
    <message>
        <source>Feedback-canceller filter panel</source>
        <translation>反馈抑制器滤波器面板</translation>
    </message>
    <message>
        <source>One feedback-canceller block: twelve filter indicators, a BYPASS switch, a Clear button and the Q factor choice. Call Loaded() once the panel is set up.</source>
        <translation>一个反馈抑制器模块：十二个滤波器指示灯、一个 BYPASS 开关、一个 Clear 按钮和 Q 值选择。面板设置完成后调用 Loaded()。</translation>
    </message>
    <message>
        <source>Topology device module</source>
        <translation>拓扑设备模块</translation>
    </message>
    <message>
        <source>The box of one device in the topology editor: type name, name label, device ID and one LED per port. Lines of the line drawer canvas end at its ports.</source>
        <translation>拓扑编辑器中一台设备的方框：类型名、名称标签、设备 ID 以及每个端口一个 LED。绘图画布上的连线止于其端口。</translation>
    </message>
    <message>
        <source>Topology module of the HVX family, with line selector</source>
        <translation>HVX 系列拓扑模块，带线路选择器</translation>
    </message>
    <message>
        <source>A device module preset for the HVX device family: device ID label hidden, the A to D line selector shown.</source>
        <translation>为 HVX 设备系列预设的设备模块：隐藏设备 ID 标签，显示 A 到 D 线路选择器。</translation>
    </message>
    <message>
        <source>Topology router module</source>
        <translation>拓扑路由器模块</translation>
    </message>
    <message>
        <source>A device module preset for the router device family: device ID label hidden.</source>
        <translation>为路由器设备系列预设的设备模块：隐藏设备 ID 标签。</translation>
    </message>
    <message>
        <source>Topology line drawing canvas</source>
        <translation>拓扑连线绘图画布</translation>
    </message>
    <message>
        <source>The surface under the device modules on which connection lines are drawn between ports; saves and reads the drawing in the encrypted topology store.</source>
        <translation>设备模块下方用于在端口之间绘制连接线的区域；在加密的拓扑存储中保存和读取绘图。</translation>
    </message>
    <message>
        <source>Two-picture image panel</source>
        <translation>双图像面板</translation>
    </message>
    <message>
        <source>Shows BackGroundPicture while selected and ForeGroundPicture otherwise, stretched over the panel, with an optional border.</source>
        <translation>选中时显示 BackGroundPicture，否则显示 ForeGroundPicture，拉伸铺满面板，可带边框。</translation>
    </message>
    <message>
        <source>Segment level meter</source>
        <translation>分段电平表</translation>
    </message>
    <message>
        <source>A vertical bar of equal segments lit up to dp_value: normal, limit and clip colours from the bottom up.</source>
        <translation>由等长分段组成的竖条，点亮到 dp_value：自下而上为正常、限幅和削波颜色。</translation>
    </message>
    <message>
        <source>Dynamics transfer curve</source>
        <translation>动态传输曲线</translation>
    </message>
    <message>
        <source>The transfer curve of a gate, expander or compressor/limiter, with its threshold knee and ratio.</source>
        <translation>门限、扩展器或压缩器/限幅器的传输曲线，带阈值拐点和比率。</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>频率图</translation>
    </message>
    <message>
        <source>Plots of measured curves such as an FFT magnitude spectrum or a frequency response, on linear or logarithmic scales, with filter blocks and mouse read-out.</source>
        <translation>绘制测得的曲线，例如 FFT 幅度谱或频率响应，使用线性或对数刻度，带滤波器块和鼠标读数。</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>There is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>没有语言“%1”；可用的语言为 %2。</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;, which is no language; the languages are %5.</source>
        <translation>%3 中的设置 %1/%2 为“%4”，这不是一种语言；可用的语言为 %5。</translation>
    </message>
    <message>
        <source>The language to speak: %1 (default: the language setting of config.ini, else the system&apos;s).</source>
        <translation>使用的语言：%1（默认：config.ini 的语言设置，否则为系统语言）。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>代码</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language cannot be stored in %1; it applies until the program ends.</source>
        <translation>无法将语言保存到 %1；它在程序结束前有效。</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>保存支持日志</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>日志 (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>支持日志未保存：%1</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>保存支持日志(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>%1 is not a network port (rfc2217://HOST:PORT or socket://HOST:PORT)</source>
        <translation>%1 不是网络端口（rfc2217://HOST:PORT 或 socket://HOST:PORT）</translation>
    </message>
    <message>
        <source>%1: no TCP port after the colon; write %2://HOST:PORT</source>
        <translation>%1：冒号后没有 TCP 端口；请写成 %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: the TCP port &quot;%2&quot; is not a number</source>
        <translation>%1：TCP 端口“%2”不是数字</translation>
    </message>
    <message>
        <source>%1: the TCP port %2 is out of range (1 to 65535)</source>
        <translation>%1：TCP 端口 %2 超出范围（1 到 65535）</translation>
    </message>
    <message>
        <source>%1: unknown kind of port &quot;%2://&quot;; use rfc2217:// or socket://</source>
        <translation>%1：未知的端口类型“%2://”；请使用 rfc2217:// 或 socket://</translation>
    </message>
    <message>
        <source>%1: no host; write %2://HOST:PORT</source>
        <translation>%1：没有主机；请写成 %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: only %2://HOST:PORT is understood</source>
        <translation>%1：只支持 %2://HOST:PORT</translation>
    </message>
    <message>
        <source>%1: no TCP port (1 to 65535); write %2://HOST:PORT</source>
        <translation>%1：没有 TCP 端口（1 到 65535）；请写成 %2://HOST:PORT</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>PinReset</name>
    <message>
        <source>Set Default PIN:[%1]</source>
        <translation>恢复默认 PIN：[%1]</translation>
    </message>
    <message>
        <source>PIN reset OK!</source>
        <translation>PIN 重置成功！</translation>
    </message>
</context>
<context>
    <name>PortDiagnostics</name>
    <message>
        <source>Host %1 not found: check the name, or use its address.</source>
        <translation>找不到主机 %1：请检查名称，或使用其地址。</translation>
    </message>
    <message>
        <source>The probe of %1 was stopped.</source>
        <translation>对 %1 的探测已停止。</translation>
    </message>
    <message>
        <source>%1 refuses connections: is the serial server running, and does its configuration serve TCP port %2?</source>
        <translation>%1 拒绝连接：串口服务器是否在运行，其配置是否提供 TCP 端口 %2？</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s: is the host up, and does a firewall let TCP port %3 through?</source>
        <translation>%1 在 %2 秒内无应答：主机是否在线，防火墙是否放行 TCP 端口 %3？</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2.</source>
        <translation>无法连接到 %1：%2。</translation>
    </message>
    <message>
        <source>no problem found</source>
        <translation>未发现问题</translation>
    </message>
    <message>
        <source>&apos;kelvo-cli doctor --fix&apos; writes a udev rule that keeps it away from the processor&apos;s USB adapter</source>
        <translation>&apos;kelvo-cli doctor --fix&apos; 会写入一条 udev 规则，使它远离处理器的 USB 适配器</translation>
    </message>
    <message>
        <source>%1 does not exist: is the processor plugged in?</source>
        <translation>%1 不存在：处理器是否已插好？</translation>
    </message>
    <message>
        <source>Your user is not in the group &apos;%1&apos; that owns %2: run &apos;sudo usermod -aG %1 $USER&apos; and log in again.</source>
        <translation>您的用户不在拥有 %2 的组 &apos;%1&apos; 中：请运行 &apos;sudo usermod -aG %1 $USER&apos; 并重新登录。</translation>
    </message>
    <message>
        <source>%1 (owner %2, group &apos;%3&apos;, mode %4) does not let your user read and write it.</source>
        <translation>%1（所有者 %2，组 &apos;%3&apos;，权限 %4）不允许您的用户读写。</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 不是串口。</translation>
    </message>
    <message>
        <source>%1 is held by process %2 (%3).</source>
        <translation>%1 被进程 %2（%3）占用。</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>名称未知</translation>
    </message>
    <message>
        <source>ModemManager is running and may open the port for a while after it appears; %1.</source>
        <translation>ModemManager 正在运行，可能在端口出现后打开它一段时间；%1。</translation>
    </message>
    <message>
        <source>brltty is running and may claim USB serial adapters; remove or disable it if no braille display is used.</source>
        <translation>brltty 正在运行，可能占用 USB 串口适配器；如不使用盲文显示器，请将其删除或禁用。</translation>
    </message>
    <message>
        <source>%1 is locked by process %2 (%3): lock file %4.</source>
        <translation>%1 被进程 %2（%3）锁定：锁文件 %4。</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>a single preset file</source>
        <translation>单个预设文件</translation>
    </message>
</context>
<context>
    <name>PresetFrame</name>
    <message>
        <source>a preset frame is %1 bytes, not %2</source>
        <translation>预设帧为 %1 字节，而不是 %2</translation>
    </message>
    <message>
        <source>the frame does not begin with a preset frame header</source>
        <translation>该帧不是以预设帧头开始</translation>
    </message>
    <message>
        <source>the frame does not end with its terminator</source>
        <translation>该帧没有以结束符结尾</translation>
    </message>
    <message>
        <source>the frame names slot %1, not one of 0 to 15</source>
        <translation>该帧指定槽位 %1，不在 0 到 15 之内</translation>
    </message>
    <message>
        <source>its checksum is wrong (carried %1, computed %2): the preset was damaged</source>
        <translation>其校验和错误（携带 %1，计算 %2）：预设已损坏</translation>
    </message>
</context>
<context>
    <name>PresetManager</name>
    <message>
        <source>A firmware update is running; the list of Global Presets is fetched when it has ended.</source>
        <translation>固件更新正在进行；全局预设列表将在更新结束后获取。</translation>
    </message>
    <message>
        <source>No presets of %1 were saved before an update (in %2).</source>
        <translation>%1 在更新前没有保存过预设（在 %2 中）。</translation>
    </message>
    <message>
        <source>Restore a saved backup</source>
        <translation>恢复已保存的备份</translation>
    </message>
    <message>
        <source>The presets saved before the updates of %1, newest first:</source>
        <translation>%1 在各次更新前保存的预设，最新的在前：</translation>
    </message>
    <message>
        <source>Saved backups</source>
        <translation>已保存的备份</translation>
    </message>
    <message>
        <source>%1 (before the update)</source>
        <translation>%1（更新前）</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>无法写入历史记录：%1。</translation>
    </message>
</context>
<context>
    <name>PresetRun</name>
    <message>
        <source>Please select a Global Preset from the List first</source>
        <translation>请先从列表中选择一个全局预设</translation>
    </message>
    <message>
        <source>Save Global Presets as file</source>
        <translation>将全局预设保存为文件</translation>
    </message>
    <message>
        <source>No answer from the processor within %1 s: %2 did not arrive.</source>
        <translation>处理器在 %1 秒内无应答：%2 未到达。</translation>
    </message>
    <message>
        <source>the preset names (reply 21)</source>
        <translation>预设名称（应答 21）</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 14)</source>
        <translation>槽位 %1 的预设（应答 14）</translation>
    </message>
    <message>
        <source>the acknowledgement of the upload to slot %1 (reply 17)</source>
        <translation>上传到槽位 %1 的确认（应答 17）</translation>
    </message>
    <message>
        <source>the writing of the reset request</source>
        <translation>写入重置请求</translation>
    </message>
    <message>
        <source>the writing of the rename request</source>
        <translation>写入重命名请求</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 19)</source>
        <translation>槽位 %1 的预设（应答 19）</translation>
    </message>
    <message>
        <source>the acknowledgement of slot %1 (reply 20)</source>
        <translation>槽位 %1 的确认（应答 20）</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1); it must end or be cancelled first.</source>
        <translation>预设传输正在进行（等待 %1）；必须先结束或取消。</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>未连接！</translation>
    </message>
    <message>
        <source>Cancelled while waiting for %1.</source>
        <translation>在等待 %1 时已取消。</translation>
    </message>
    <message>
        <source>Upload single Global Preset</source>
        <translation>上传单个全局预设</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>上传已取消。</translation>
    </message>
    <message>
        <source>Upload cancelled. </source>
        <translation>上传已取消。</translation>
    </message>
    <message>
        <source>Upload cancelled. %1 %2</source>
        <translation>上传已取消。%1 %2</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>将单个全局预设上传到设备</translation>
    </message>
    <message>
        <source>Are you sure to upload single Global Preset to device?
Global Preset %1 on the processor is replaced by the preset in %2.</source>
        <translation>确定要将单个全局预设上传到设备吗？
处理器上的全局预设 %1 将被 %2 中的预设替换。</translation>
    </message>
    <message>
        <source>Reset Global Preset</source>
        <translation>重置全局预设</translation>
    </message>
    <message>
        <source>Are you sure to reset Global Preset %1 on the processor?</source>
        <translation>确定要重置处理器上的全局预设 %1 吗？</translation>
    </message>
    <message>
        <source>Reset of Global Preset %1 cancelled.</source>
        <translation>已取消重置全局预设 %1。</translation>
    </message>
    <message>
        <source>Global Preset %1 reset.</source>
        <translation>全局预设 %1 已重置。</translation>
    </message>
    <message>
        <source>Rename of Global Preset %1 cancelled.</source>
        <translation>已取消重命名全局预设 %1。</translation>
    </message>
    <message>
        <source>Global Preset %1 renamed to %2.</source>
        <translation>全局预设 %1 已重命名为 %2。</translation>
    </message>
    <message>
        <source>Upload Global Presets file</source>
        <translation>上传全局预设文件</translation>
    </message>
    <message>
        <source>Upload of all Global Presets cancelled.</source>
        <translation>已取消上传全部全局预设。</translation>
    </message>
    <message>
        <source>Upload Global Preset file to device.</source>
        <translation>将全局预设文件上传到设备。</translation>
    </message>
    <message>
        <source>Are you sure to upload Global Presets to device?
All 16 Global Presets on the processor are replaced by the presets in %1.</source>
        <translation>确定要将全局预设上传到设备吗？
处理器上的全部 16 个全局预设将被 %1 中的预设替换。</translation>
    </message>
    <message>
        <source>%1 does not hold 16 presets; nothing was sent.</source>
        <translation>%1 不含 16 个预设；未发送任何内容。</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot 0 from %1.</source>
        <translation>恢复无法发送 %1 中槽位 0 的预设。</translation>
    </message>
    <message>
        <source>Global Preset %1 was downloaded and not saved.</source>
        <translation>全局预设 %1 已下载但未保存。</translation>
    </message>
    <message>
        <source>Save Preset to file.</source>
        <translation>将预设保存到文件。</translation>
    </message>
    <message>
        <source>Single Global Preset downloaded,are you sure to save as file ?</source>
        <translation>单个全局预设已下载，确定要保存为文件吗？</translation>
    </message>
    <message>
        <source>Save single Global Preset file</source>
        <translation>保存单个全局预设文件</translation>
    </message>
    <message>
        <source>Global Preset %1 saved to %2.</source>
        <translation>全局预设 %1 已保存到 %2。</translation>
    </message>
    <message>
        <source>The presets of slot(s) %1 did not arrive in this download; the file would hold older or empty data for them.</source>
        <translation>槽位 %1 的预设未在本次下载中到达；文件中这些槽位将是旧数据或空数据。</translation>
    </message>
    <message>
        <source> Save the file anyway?</source>
        <translation> 仍然保存文件吗？</translation>
    </message>
    <message>
        <source> The file was not written.</source>
        <translation> 文件未写入。</translation>
    </message>
    <message>
        <source>The download does not hold 16 presets: %1. The file was not written.</source>
        <translation>下载内容不含 16 个预设：%1。文件未写入。</translation>
    </message>
    <message>
        <source>Global Presets downloaded; no file was written.</source>
        <translation>全局预设已下载；未写入文件。</translation>
    </message>
    <message>
        <source>Global Presets downloaded, are you sure to save as file?</source>
        <translation>全局预设已下载，确定要保存为文件吗？</translation>
    </message>
    <message>
        <source>All 16 Global Presets saved to %1.</source>
        <translation>全部 16 个全局预设已保存到 %1。</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>全局预设列表已完成！</translation>
    </message>
    <message>
        <source>Not right preset file to exported~!</source>
        <translation>要导出的预设文件不正确！</translation>
    </message>
    <message>
        <source>The processor sent the preset of slot %1 instead of slot %2; nothing was saved.</source>
        <translation>处理器发送了槽位 %1 的预设而不是槽位 %2；未保存任何内容。</translation>
    </message>
    <message>
        <source>Global Preset %1 uploaded from %2.</source>
        <translation>全局预设 %1 已从 %2 上传。</translation>
    </message>
    <message>
        <source>The processor acknowledged slot %1 while slot %2 was awaited; the restore from %3 stopped with slots %2 to 15 not confirmed.</source>
        <translation>处理器确认了槽位 %1，而等待的是槽位 %2；从 %3 的恢复已停止，槽位 %2 到 15 未确认。</translation>
    </message>
    <message>
        <source>All 16 Global Presets uploaded from %1.</source>
        <translation>全部 16 个全局预设已从 %1 上传。</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot %1.</source>
        <translation>恢复无法发送槽位 %1 的预设。</translation>
    </message>
    <message>
        <source>the answer to its question</source>
        <translation>对其问题的回答</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source>The processor did not answer the PIN reset within %1 s.</source>
        <translation>处理器未在 %1 秒内应答 PIN 重置。</translation>
    </message>
    <message>
        <source>update stopped at </source>
        <translation>更新停止于 </translation>
    </message>
    <message>
        <source>The session is closing; nothing is sent.</source>
        <translation>会话正在关闭；不发送任何内容。</translation>
    </message>
    <message>
        <source>A firmware update is running; preset transfers wait until it has ended.</source>
        <translation>固件更新正在进行；预设传输将等到更新结束。</translation>
    </message>
    <message>
        <source>the session is closing</source>
        <translation>会话正在关闭</translation>
    </message>
    <message>
        <source>Disconnected: the preset transfer stopped.</source>
        <translation>已断开：预设传输已停止。</translation>
    </message>
    <message>
        <source>Closing: the preset transfer stopped.</source>
        <translation>正在关闭：预设传输已停止。</translation>
    </message>
    <message>
        <source>A preset transfer is running; the update can start when it has ended.</source>
        <translation>预设传输正在进行；传输结束后才能开始更新。</translation>
    </message>
    <message>
        <source>the update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>A firmware update is running; %1 waits until it has ended.</source>
        <translation>固件更新正在进行；%1 将等到更新结束。</translation>
    </message>
    <message>
        <source>A preset transfer is running; %1 waits until it has ended.</source>
        <translation>预设传输正在进行；%1 将等到传输结束。</translation>
    </message>
    <message>
        <source>The connection test is waiting for its answer; %1 waits until it has ended.</source>
        <translation>连接测试正在等待应答；%1 将等到其结束。</translation>
    </message>
    <message>
        <source>The PIN reset is waiting for its answer; %1 waits until it has ended.</source>
        <translation>PIN 重置正在等待应答；%1 将等到其结束。</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>会话正在关闭。</translation>
    </message>
    <message>
        <source>the connection test</source>
        <translation>连接测试</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> 未发送任何内容。</translation>
    </message>
    <message>
        <source>the PIN reset</source>
        <translation>PIN 重置</translation>
    </message>
    <message>
        <source>during the update at %1; the processor stays in its loader until an update runs to the end</source>
        <translation>在更新到 %1 时；处理器将停留在引导程序中，直到某次更新运行完成</translation>
    </message>
    <message>
        <source>during the backup at slot %1 of %2; nothing was saved</source>
        <translation>在备份到槽位 %1/%2 时；未保存任何内容</translation>
    </message>
    <message>
        <source>during the restore at slot %1 of %2; slots %1 to %3 were not confirmed</source>
        <translation>在恢复到槽位 %1/%2 时；槽位 %1 到 %3 未被确认</translation>
    </message>
    <message>
        <source>while the list of Global Presets was read; the list was not updated</source>
        <translation>在读取全局预设列表时；列表未更新</translation>
    </message>
    <message>
        <source>during the download of Global Preset %1</source>
        <translation>在下载全局预设 %1 时</translation>
    </message>
    <message>
        <source>during the upload of Global Preset %1</source>
        <translation>在上传全局预设 %1 时</translation>
    </message>
    <message>
        <source>during the reset of Global Preset %1</source>
        <translation>在重置全局预设 %1 时</translation>
    </message>
    <message>
        <source>during the rename of Global Preset %1</source>
        <translation>在重命名全局预设 %1 时</translation>
    </message>
    <message>
        <source>during the connection test</source>
        <translation>在连接测试时</translation>
    </message>
    <message>
        <source>during the PIN reset</source>
        <translation>在 PIN 重置时</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Kelvo control gallery</source>
        <translation>Kelvo 控件库</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>RefleshControl</source>
        <translation>RefleshControl</translation>
    </message>
    <message>
        <source>Host: source 1, BGM Net 1</source>
        <translation>主机：音源 1，BGM Net 1</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>门限</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>扩展器</translation>
    </message>
    <message>
        <source>Compressor / limiter</source>
        <translation>压缩器 / 限幅器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Threshold position</source>
        <translation>阈值位置</translation>
    </message>
    <message>
        <source>Ratio position</source>
        <translation>比率位置</translation>
    </message>
    <message>
        <source>threshold %1 / %2, ratio %3:1</source>
        <translation>阈值 %1 / %2，比率 %3:1</translation>
    </message>
    <message>
        <source>RefleshFiltersStatus</source>
        <translation>RefleshFiltersStatus</translation>
    </message>
    <message>
        <source>setFilterStatus</source>
        <translation>setFilterStatus</translation>
    </message>
    <message>
        <source>Live spectrum</source>
        <translation>实时频谱</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Log X</source>
        <translation>X 对数</translation>
    </message>
    <message>
        <source>Log Y</source>
        <translation>Y 对数</translation>
    </message>
    <message>
        <source>block </source>
        <translation>块 </translation>
    </message>
    <message>
        <source>HP/LP circle</source>
        <translation>HP/LP 圆形</translation>
    </message>
    <message>
        <source>Numbered square</source>
        <translation>编号方块</translation>
    </message>
    <message>
        <source>Q index </source>
        <translation>Q 序号 </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - double-click: rescale - right click: place the block</source>
        <translation>拖动：平移 - Alt+拖动：拉伸 - Ctrl+拖动：框选缩放 - 双击：重新缩放 - 右键：放置块</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Bordered</source>
        <translation>带边框</translation>
    </message>
    <message>
        <source>Border width </source>
        <translation>边框宽度 </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Compact (dp_isKPX40)</source>
        <translation>紧凑（dp_isKPX40）</translation>
    </message>
    <message>
        <source>Net-to-Net lock (dp_isNetClose)</source>
        <translation>网对网锁定（dp_isNetClose）</translation>
    </message>
    <message>
        <source>Connect a diagonal</source>
        <translation>连接一条对角线</translation>
    </message>
    <message>
        <source>refleshControl</source>
        <translation>refleshControl</translation>
    </message>
    <message>
        <source>Live level</source>
        <translation>实时电平</translation>
    </message>
    <message>
        <source>value </source>
        <translation>值 </translation>
    </message>
    <message>
        <source>(the meter beside these controls is reversed)</source>
        <translation>（这些控件旁边的电平表是反向的）</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>全部连线</translation>
    </message>
    <message>
        <source>Line letter:</source>
        <translation>线路字母：</translation>
    </message>
    <message>
        <source>Cancel line</source>
        <translation>取消连线</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>保存绘图</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>加载...</translation>
    </message>
    <message>
        <source>Load drawing</source>
        <translation>加载绘图</translation>
    </message>
    <message>
        <source>The drawing was not loaded and stays as it is.

%1</source>
        <translation>绘图未加载，保持原样。

%1</translation>
    </message>
    <message>
        <source>Press a port LED to start a line, click the canvas for bends, press a matching port to finish. Drag a module by its face; double-click a line to delete it.</source>
        <translation>按下端口 LED 开始一条连线，在画布上单击添加拐点，按下匹配的端口结束。拖动模块的正面可移动它；双击连线可删除。</translation>
    </message>
    <message>
        <source>Edit canvas</source>
        <translation>编辑画布</translation>
    </message>
    <message>
        <source>Page controls</source>
        <translation>页面控件</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控件</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Write the control to a PNG, SVG or PDF file</source>
        <translation>将控件写入 PNG、SVG 或 PDF 文件</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>This page has no control to export.</source>
        <translation>此页面没有可导出的控件。</translation>
    </message>
    <message>
        <source>Export control</source>
        <translation>导出控件</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>已导出到 %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The drawing was not saved to %1.

%2</source>
        <translation>绘图未保存到 %1。

%2</translation>
    </message>
</context>
<context>
    <name>TFRenameForm</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TFSaveLoad</name>
    <message>
        <source>Not connected!</source>
        <translation>未连接！</translation>
    </message>
    <message>
        <source>Manage Global Presets</source>
        <translation>管理全局预设</translation>
    </message>
    <message>
        <source>List of Global Presets</source>
        <translation>全局预设列表</translation>
    </message>
    <message>
        <source>------empty------</source>
        <translation>------空------</translation>
    </message>
    <message>
        <source>Create single Global Preset &amp;file</source>
        <translation>创建单个全局预设文件(&amp;F)</translation>
    </message>
    <message>
        <source>Download single Global Preset from device</source>
        <translation>从设备下载单个全局预设</translation>
    </message>
    <message>
        <source>&amp;Upload selected Global Preset file</source>
        <translation>上传所选全局预设文件(&amp;U)</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>将单个全局预设上传到设备</translation>
    </message>
    <message>
        <source>&amp;Reset Global Preset</source>
        <translation>重置全局预设(&amp;R)</translation>
    </message>
    <message>
        <source>Reset selected Global Preset</source>
        <translation>重置所选全局预设</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>重命名(&amp;N)</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>&amp;Save Global Presets as File</source>
        <translation>将全局预设保存为文件(&amp;S)</translation>
    </message>
    <message>
        <source>Downloads all Global presets from device and creates a computer file</source>
        <translation>从设备下载全部全局预设并在电脑上创建文件</translation>
    </message>
    <message>
        <source>Upload &amp;All Global Presets to device</source>
        <translation>将全部全局预设上传到设备(&amp;A)</translation>
    </message>
    <message>
        <source>Uploads computer file of all Global Presets to device</source>
        <translation>将电脑上的全部全局预设文件上传到设备</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Single download busy</source>
        <translation>单个下载进行中</translation>
    </message>
    <message>
        <source>Single upload busy</source>
        <translation>单个上传进行中</translation>
    </message>
    <message>
        <source>Reset busy</source>
        <translation>重置进行中</translation>
    </message>
    <message>
        <source>Backup busy</source>
        <translation>备份进行中</translation>
    </message>
    <message>
        <source>Restore busy</source>
        <translation>恢复进行中</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>全局预设列表已完成！</translation>
    </message>
    <message>
        <source>Waiting for %1 …</source>
        <translation>正在等待 %1 …</translation>
    </message>
    <message>
        <source>Finish.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>The 16 Global Presets of the processor; F2 or Enter renames the selected one</source>
        <translation>处理器的 16 个全局预设；按 F2 或 Enter 重命名所选预设</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>备份进度</translation>
    </message>
    <message>
        <source>Restore progress</source>
        <translation>恢复进度</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Restore a sa&amp;ved backup…</source>
        <translation>恢复已保存的备份(&amp;V)…</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>查看日志…</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1). Stop it and close the window?</source>
        <translation>正在传输预设（等待 %1）。要停止并关闭窗口吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Receive log</source>
        <translation>接收日志</translation>
    </message>
    <message>
        <source>Send log</source>
        <translation>发送日志</translation>
    </message>
    <message>
        <source>Device notes</source>
        <translation>设备记录</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>查看日志…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>断开(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected to %1, but the processor is not answering</source>
        <translation>已连接到 %1，但处理器无应答</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>已连接到 %1</translation>
    </message>
    <message>
        <source>An update is running (%1). Stop it?</source>
        <translation>更新正在进行（%1）。是否停止？</translation>
    </message>
    <message>
        <source>The processor then stays in its loader until an update runs to the end.</source>
        <translation>处理器将停留在引导程序中，直到某次更新运行完成。</translation>
    </message>
    <message>
        <source>A preset transfer is running. Stop it?</source>
        <translation>预设传输正在进行。是否停止？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>COM-p&amp;ort</source>
        <translation>端口(&amp;O)</translation>
    </message>
    <message>
        <source>B&amp;aud</source>
        <translation>波特率(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Test USB</source>
        <translation>测试 USB(&amp;T)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>&amp;Browse for update file</source>
        <translation>浏览更新文件(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Firmware</source>
        <translation>固件(&amp;F)</translation>
    </message>
    <message>
        <source>Ser&amp;vice only</source>
        <translation>仅服务(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Start Programming</source>
        <translation>开始编程(&amp;S)</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>信息：</translation>
    </message>
    <message>
        <source>&amp;Manage Global Presets</source>
        <translation>管理全局预设(&amp;M)</translation>
    </message>
    <message>
        <source>The update did not finish (%1): the port of the processor was lost. The program ends.</source>
        <translation>更新未完成（%1）：处理器的端口已丢失。程序结束。</translation>
    </message>
    <message>
        <source>there is no such port. Is the processor plugged in?</source>
        <translation>没有这个端口。处理器是否已插好？</translation>
    </message>
    <message>
        <source>this user may not use the port, or another program holds it.</source>
        <translation>此用户无权使用该端口，或另一个程序占用了它。</translation>
    </message>
    <message>
        <source>the port is open already.</source>
        <translation>端口已打开。</translation>
    </message>
    <message>
        <source>it does not work as a serial port.</source>
        <translation>它不能作为串口工作。</translation>
    </message>
    <message>
        <source>Runs on this processor</source>
        <translation>此处理器上的运行记录</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>保存支持日志(&amp;S)…</translation>
    </message>
    <message>
        <source>The window stays open when the processor&apos;s port goes away.</source>
        <translation>处理器的端口消失时窗口保持打开。</translation>
    </message>
    <message>
        <source>No processor has been connected yet.</source>
        <translation>尚未连接过处理器。</translation>
    </message>
    <message>
        <source>The last runs on %1 (from %2):</source>
        <translation>%1 上最近的运行记录（来自 %2）：</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>暂无。</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history could not be read and were skipped.</source>
        <translation>
            <numerusform>历史记录中有 %n 行无法读取，已跳过。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open, not answering</source>
        <translation>已打开，无应答</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新进度</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>The port %1 went away; the processor is no longer connected.</source>
        <translation>端口 %1 已消失；处理器不再连接。</translation>
    </message>
    <message>
        <source>The port %1 went away %2.</source>
        <translation>端口 %1 已消失：%2。</translation>
    </message>
    <message>
        <source>The window waits for the processor: once its port is back, Connect opens it again.</source>
        <translation>窗口正在等待处理器：端口恢复后，点击“连接”即可重新打开。</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>保存支持日志</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>日志 (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>支持日志未保存：%1</translation>
    </message>
    <message>
        <source>Support log saved to %1.</source>
        <translation>支持日志已保存到 %1。</translation>
    </message>
    <message>
        <source>The processor is back on %1. Connect opens it.</source>
        <translation>处理器已重新出现在 %1 上。点击“连接”即可打开。</translation>
    </message>
    <message>
        <source>The update on %1 was cut short. Start it again with %2 (%3)?</source>
        <translation>%1 上的更新被中断。要用 %2（%3）重新开始吗？</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>仅服务</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
</context>
<context>
    <name>TPwdForm</name>
    <message>
        <source>Please enter Password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TopologyStore</name>
    <message>
        <source>SQLite has no default file layer</source>
        <translation>SQLite 没有默认的文件层</translation>
    </message>
    <message>
        <source>AES-256 is not available from OpenSSL</source>
        <translation>OpenSSL 不提供 AES-256</translation>
    </message>
    <message>
        <source>SQLite refused the encrypted file layer</source>
        <translation>SQLite 拒绝了加密文件层</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1：没有这个数据库文件</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it, which reading would have to roll back into the file. The file and its journal are left as they are; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT.</source>
        <translation>%1：中断的保存在其旁边留下了日志，读取时必须将其回滚到文件中。文件及其日志保持原样；kelvo-cli topology recover 文件 输出 会将其回滚到新文件 输出 中。</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1</source>
        <translation>无法打开或创建数据库：%1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT</source>
        <translation>%1：中断的保存在其旁边留下了日志；kelvo-cli topology recover 文件 输出 会将其回滚到新文件 输出 中</translation>
    </message>
    <message>
        <source>%1: wrong passphrase, or not a topology database</source>
        <translation>%1：口令错误，或不是拓扑数据库</translation>
    </message>
    <message>
        <source>%1: cannot read the database</source>
        <translation>%1：无法读取数据库</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>数据库未打开</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <translation>“%1”失败</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;</source>
        <translation>无法准备“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>“%1”不是简单的表名（仅限字母、数字和 _）</translation>
    </message>
    <message>
        <source>the line table and the module table must have different names</source>
        <translation>连线表和模块表必须使用不同的名称</translation>
    </message>
    <message>
        <source>module %1 was not stored</source>
        <translation>模块 %1 未保存</translation>
    </message>
    <message>
        <source>line %1 was not stored</source>
        <translation>连线 %1 未保存</translation>
    </message>
    <message>
        <source>a drawing of %1 modules and %2 lines is not saved; a drawing has at most %3 modules and %4 lines</source>
        <translation>包含 %1 个模块和 %2 条连线的绘图不会保存；绘图最多有 %3 个模块和 %4 条连线</translation>
    </message>
    <message>
        <source>module %1</source>
        <translation>模块 %1</translation>
    </message>
    <message>
        <source>saving module %1 failed, nothing was saved</source>
        <translation>保存模块 %1 失败，未保存任何内容</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>连线 %1</translation>
    </message>
    <message>
        <source>saving line %1 failed, nothing was saved</source>
        <translation>保存连线 %1 失败，未保存任何内容</translation>
    </message>
    <message>
        <source>saving the drawing failed, nothing was saved: %1</source>
        <translation>保存绘图失败，未保存任何内容：%1</translation>
    </message>
    <message>
        <source>cannot read the schema</source>
        <translation>无法读取架构</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no module table %2 as the store makes it</source>
        <translation>%1：不是绘图：它没有存储所创建的模块表 %2</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no line table %2 as the store makes it</source>
        <translation>%1：不是绘图：它没有存储所创建的连线表 %2</translation>
    </message>
    <message>
        <source>counting the rows of %1 failed</source>
        <translation>统计 %1 的行数失败</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 module rows; a drawing has at most %4</source>
        <translation>%1：表 %2 有 %3 行模块；绘图最多有 %4 行</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 line rows; a drawing has at most %4</source>
        <translation>%1：表 %2 有 %3 行连线；绘图最多有 %4 行</translation>
    </message>
    <message>
        <source>%1: not a drawing: its schema has %2 entries</source>
        <translation>%1：不是绘图：其架构有 %2 个条目</translation>
    </message>
    <message>
        <source>%1: not a drawing: it holds the %2 %3, which the store never makes</source>
        <translation>%1：不是绘图：它包含存储从不创建的 %2 %3</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a module table has %3</source>
        <translation>表 %1 有 %2 列，模块表有 %3 列</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a line table has %3</source>
        <translation>表 %1 有 %2 列，连线表有 %3 列</translation>
    </message>
    <message>
        <source>table %1 holds more than %2 rows</source>
        <translation>表 %1 超过 %2 行</translation>
    </message>
    <message>
        <source>reading table %1 failed</source>
        <translation>读取表 %1 失败</translation>
    </message>
    <message>
        <source>%1: the database is damaged</source>
        <translation>%1：数据库已损坏</translation>
    </message>
    <message>
        <source>%1: a journal lies beside it; kelvo-cli topology recover rolls the interrupted save back, or remove the journal</source>
        <translation>%1：旁边有日志；kelvo-cli topology recover 可回滚中断的保存，或者删除该日志</translation>
    </message>
    <message>
        <source>%1: the size is not a whole number of pages</source>
        <translation>%1：大小不是整数个页面</translation>
    </message>
    <message>
        <source>deciphering %1 failed</source>
        <translation>解密 %1 失败</translation>
    </message>
    <message>
        <source>enciphering for %1 failed</source>
        <translation>为 %1 加密失败</translation>
    </message>
    <message>
        <source>the passphrase cannot be used</source>
        <translation>该口令无法使用</translation>
    </message>
    <message>
        <source>%1: no interrupted save to roll back; the file reads as it is</source>
        <translation>%1：没有可回滚的中断保存；文件可按原样读取</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>没有临时文件夹：%1</translation>
    </message>
    <message>
        <source>%1: rolled back, but the result is damaged: %2</source>
        <translation>%1：已回滚，但结果已损坏：%2</translation>
    </message>
    <message>
        <source>%1: the journal could not be rolled back</source>
        <translation>%1：无法回滚日志</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1：不是普通文件</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too large to be a drawing (at most %3)</source>
        <translation>%1：%2 字节，太大，不可能是绘图（最多 %3）</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1: %2</source>
        <translation>无法打开或创建数据库：%1：%2</translation>
    </message>
    <message>
        <source>%1: too short to be a topology database</source>
        <translation>%1：太短，不可能是拓扑数据库</translation>
    </message>
    <message>
        <source>%1: a plain SQLite database, not an encrypted topology database</source>
        <translation>%1：普通的 SQLite 数据库，不是加密的拓扑数据库</translation>
    </message>
    <message>
        <source>%1: not an SQLite database</source>
        <translation>%1：不是 SQLite 数据库</translation>
    </message>
    <message>
        <source>%1: the journal beside the database cannot be read</source>
        <translation>%1：数据库旁边的日志无法读取</translation>
    </message>
    <message>
        <source>%1: the journal beside the database does not belong to it (other passphrase?); both files are left as they are</source>
        <translation>%1：数据库旁边的日志不属于它（口令不同？）；两个文件均保持原样</translation>
    </message>
</context>
<context>
    <name>WindowPresetPolicy</name>
    <message>
        <source>The file %1 already exists. Replace it?</source>
        <translation>文件 %1 已存在。是否替换？</translation>
    </message>
</context>
<context>
    <name>galleryexport</name>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG 图像 (*.png);;SVG 绘图 (*.svg);;PDF 文档 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kelvo</name>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
</context>
<context>
    <name>kelvo-gallery</name>
    <message>
        <source>Kelvo control gallery: every control of the control library on a page of its own, with its properties (editable) and a log of its events.</source>
        <translation>Kelvo 控件库：控件库中的每个控件各占一页，附带其属性（可编辑）和事件日志。</translation>
    </message>
    <message>
        <source>Open the page NAME first.</source>
        <translation>首先打开名为 NAME 的页面。</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>将窗口保存到文件并退出。</translation>
    </message>
    <message>
        <source>no page &quot;%1&quot;; the pages are %2</source>
        <translation>没有页面“%1”；页面有 %2</translation>
    </message>
    <message>
        <source>Write the page&apos;s control to FILE (.png, .svg or .pdf) and quit.</source>
        <translation>将页面的控件写入文件（.png、.svg 或 .pdf）并退出。</translation>
    </message>
</context>
<context>
    <name>kelvo-sim</name>
    <message>
        <source>Wrote %1: a firmware image of %2 blocks (%3 bytes), to try an update with.</source>
        <translation>已写入 %1：一个 %2 块（%3 字节）的固件映像，用于试验更新。</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1: expected 16 presets and a four-digit pin</source>
        <translation>%1：应为 16 个预设和一个四位 PIN</translation>
    </message>
    <message>
        <source>%1: preset %2 is not %3 bytes</source>
        <translation>%1：预设 %2 不是 %3 字节</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>无法创建链接 %1</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>无法创建伪终端：%1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>the trace holds frames of %1 ports (%2); pick one with --replay-port NAME</source>
        <translation>跟踪包含 %1 个端口的帧（%2）；请用 --replay-port NAME 选择一个</translation>
    </message>
    <message>
        <source>the trace names no port; give no --replay-port</source>
        <translation>跟踪未指明端口；请不要给出 --replay-port</translation>
    </message>
    <message>
        <source>the trace holds no frame of port %1 (its ports: %2)</source>
        <translation>跟踪中没有端口 %1 的帧（其端口：%2）</translation>
    </message>
    <message>
        <source>the trace holds no frame</source>
        <translation>跟踪中没有帧</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>无法回放 %1：%2</translation>
    </message>
    <message>
        <source>Simulates the processor on a pseudo-terminal. The first line on stdout is the path of
the port to open (57600 8N1). Every frame received and sent is traced as hex.
Frames sent are counted from 1, unasked ones included; frames received likewise.</source>
        <translation>在伪终端上模拟处理器。stdout 的第一行是要打开的
端口路径（57600 8N1）。每个收到和发出的帧都以十六进制记录。
发出的帧从 1 开始计数，包括未请求的帧；收到的帧同样如此。</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more</source>
        <translation>--%1 需要 0 或更大的整数</translation>
    </message>
    <message>
        <source>--%1 needs seconds (0 or more)</source>
        <translation>--%1 需要秒数（0 或更大）</translation>
    </message>
    <message>
        <source>--%1 %2 is the same file as --%3 %4</source>
        <translation>--%1 %2 与 --%3 %4 是同一个文件</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Also make a symbolic link PATH to the port.</source>
        <translation>同时创建指向端口的符号链接 PATH。</translation>
    </message>
    <message>
        <source>Load the 16 presets and the PIN from FILE and save every change there.</source>
        <translation>从 FILE 载入 16 个预设和 PIN，并将每次更改保存到其中。</translation>
    </message>
    <message>
        <source>Write the firmware image received to FILE.</source>
        <translation>将收到的固件映像写入 FILE。</translation>
    </message>
    <message>
        <source>Trace to FILE instead of stderr.</source>
        <translation>跟踪写入 FILE 而不是 stderr。</translation>
    </message>
    <message>
        <source>Send GETADDR after S seconds; check the ADDRANSWER.</source>
        <translation>S 秒后发送 GETADDR；检查 ADDRANSWER。</translation>
    </message>
    <message>
        <source>Send SIGNOFF after S seconds; check the host&apos;s SIGNOFF.</source>
        <translation>S 秒后发送 SIGNOFF；检查主机的 SIGNOFF。</translation>
    </message>
    <message>
        <source>Send code 170 after S seconds (needs no answer).</source>
        <translation>S 秒后发送代码 170（无需应答）。</translation>
    </message>
    <message>
        <source>Flip one byte of the Nth frame sent (its checksum fails).</source>
        <translation>翻转第 N 个发出帧的一个字节（其校验和失败）。</translation>
    </message>
    <message>
        <source>Do not send the Nth frame.</source>
        <translation>不发送第 N 个帧。</translation>
    </message>
    <message>
        <source>Send garbage bytes before every Nth frame.</source>
        <translation>在每第 N 个帧之前发送垃圾字节。</translation>
    </message>
    <message>
        <source>The garbage bytes, as hex (default 55AA).</source>
        <translation>垃圾字节，十六进制（默认 55AA）。</translation>
    </message>
    <message>
        <source>Answer no frame received after the Nth.</source>
        <translation>第 N 个之后收到的帧都不应答。</translation>
    </message>
    <message>
        <source>After answering the Nth frame received, close the port and exit.</source>
        <translation>应答第 N 个收到的帧后，关闭端口并退出。</translation>
    </message>
    <message>
        <source>Send no frame after the Nth frame sent.</source>
        <translation>发出第 N 个帧后不再发送帧。</translation>
    </message>
    <message>
        <source>After sending the Nth frame, close the port and exit.</source>
        <translation>发出第 N 个帧后，关闭端口并退出。</translation>
    </message>
    <message>
        <source>Send and take in at most N/10 bytes a second, as a real line at N baud.</source>
        <translation>每秒最多收发 N/10 字节，如同 N 波特的真实线路。</translation>
    </message>
    <message>
        <source>Play the processor recorded in TRACE (of kelvo-cli --trace, kelvo-sim --trace or a support log): check each request of the host against the recorded one and send the frames recorded after it. Ends when the host closes the port: 0 when all matched, 1 at the first mismatch (told on stderr and in the trace).</source>
        <translation>回放 TRACE 中记录的处理器（来自 kelvo-cli --trace、kelvo-sim --trace 或支持日志）：将主机的每个请求与记录的请求对照，并发送其后记录的帧。主机关闭端口时结束：全部匹配为 0，首次不匹配为 1（在 stderr 和跟踪中说明）。</translation>
    </message>
    <message>
        <source>A request matches by its command alone (block contents may differ).</source>
        <translation>请求仅按命令匹配（块内容可以不同）。</translation>
    </message>
    <message>
        <source>Send the recorded frames with their recorded delays (else at once).</source>
        <translation>按记录的延迟发送记录的帧（否则立即发送）。</translation>
    </message>
    <message>
        <source>Play the frames of port NAME of a trace of several ports.</source>
        <translation>回放多端口跟踪中端口 NAME 的帧。</translation>
    </message>
    <message>
        <source>Write a firmware image to try an update with to FILE (a new file) and exit; no processor is simulated.</source>
        <translation>将用于试验更新的固件映像写入 FILE（新文件）后退出；不模拟处理器。</translation>
    </message>
    <message>
        <source>The image of --make-image fills N blocks of 1024 bytes (1 to 255, default 60).</source>
        <translation>--make-image 的映像占 N 个 1024 字节的块（1 到 255，默认 60）。</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>意外的参数 %1</translation>
    </message>
    <message>
        <source>--make-image needs a file name</source>
        <translation>--make-image 需要文件名</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --make-image, which simulates no processor</source>
        <translation>--%1 不能与 --make-image 一起使用，后者不模拟处理器</translation>
    </message>
    <message>
        <source>--blocks needs a number from 1 to %1</source>
        <translation>--blocks 需要 1 到 %1 之间的数</translation>
    </message>
    <message>
        <source>--blocks goes with --make-image FILE</source>
        <translation>--blocks 需与 --make-image FILE 一起使用</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay 需要跟踪文件</translation>
    </message>
    <message>
        <source>--%1 goes with --replay TRACE</source>
        <translation>--%1 需与 --replay TRACE 一起使用</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --replay: the trace says what the processor does</source>
        <translation>--%1 不能与 --replay 一起使用：跟踪决定处理器的行为</translation>
    </message>
    <message>
        <source>--garbage needs hex bytes</source>
        <translation>--garbage 需要十六进制字节</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>%1 exists already; name a new file</source>
        <translation>%1 已存在；请指定新文件</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>kelvo-updater</name>
    <message>
        <source>Also list this port (repeatable): a pseudo-terminal, which is not found otherwise, or a port on a serial server, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>同时列出此端口（可重复）：否则找不到的伪终端，或串口服务器上的端口，rfc2217://HOST:PORT 或 socket://HOST:PORT。</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>将窗口保存到文件并退出。</translation>
    </message>
    <message>
        <source>Kelvo updater: firmware update, Global Presets, connection test and PIN reset for the processor on a USB serial port.
The same work from a terminal: kelvo-cli. Logs: right-click in the main window and choose &quot;View logs…&quot;, or press Ctrl+L in any of its windows; &quot;Save support log…&quot; there writes the session&apos;s record for support. Trace on stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
When the connected processor&apos;s port disappears, the window stays, tells what was cut short and opens the processor again once it is back; with quitWhenPortLost=true in [settings] of config.ini it ends instead.
Exit status: 0 closed normally, 1 a start-up error; with quitWhenPortLost, 0 when the port disappeared, 1 when an update was cut short.</source>
        <translation>Kelvo updater：为 USB 串口上的处理器提供固件更新、全局预设、连接测试和 PIN 重置。
在终端中完成同样工作：kelvo-cli。日志：在主窗口中右键单击并选择“查看日志…”，或在其任一窗口中按 Ctrl+L；其中的“保存支持日志…”会写出本次会话的记录供技术支持使用。stderr 上的跟踪：QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;。
已连接处理器的端口消失时，窗口保持打开，说明被中断的内容，并在处理器恢复后重新打开它；若在 config.ini 的 [settings] 中设置 quitWhenPortLost=true，则改为退出程序。
退出状态：0 正常关闭，1 启动错误；使用 quitWhenPortLost 时，端口消失为 0，更新被中断为 1。</translation>
    </message>
</context>
</TS>
