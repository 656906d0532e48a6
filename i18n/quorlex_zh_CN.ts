<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Boxes</name>
    <message>
        <source>No Source</source>
        <translation>没有固件源</translation>
    </message>
    <message>
        <source>The image could not be prepared: %1.</source>
        <translation>无法准备固件映像：%1。</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>超时！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>另一个程序正在使用它</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>No such USB device</source>
        <translation>未找到 USB 设备</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Close the program that is using it and try again.</source>
        <translation>未找到 USB 设备
已找到位于 %1 的烧录器，但无法打开：%2。请关闭正在使用它的程序，然后重试。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Install %3 (see the user guide) and plug the writer in again.</source>
        <translation>未找到 USB 设备
已找到位于 %1 的烧录器，但无法打开：%2。请安装 %3（参见用户指南），然后重新插入烧录器。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Plug the writer in again; quorlex-cli doctor tells more.</source>
        <translation>未找到 USB 设备
已找到位于 %1 的烧录器，但无法打开：%2。请重新插入烧录器；quorlex-cli doctor 可提供更多信息。</translation>
    </message>
    <message>
        <source>The image of this series is not the one that was checked; choose the series again.</source>
        <translation>此系列的固件映像不是经过检查的那一个；请重新选择系列。</translation>
    </message>
    <message>
        <source>The image of %1 is not the one that was checked; choose the series again.</source>
        <translation>%1 的固件映像不是经过检查的那一个；请重新选择系列。</translation>
    </message>
    <message>
        <source>Verification failed: the writer did not report its checksum (image checksum %1).</source>
        <translation>校验失败：烧录器未报告其校验和（映像校验和 %1）。</translation>
    </message>
    <message>
        <source>Verification failed: the writer&apos;s checksum %1 differs from the image&apos;s checksum %2.</source>
        <translation>校验失败：烧录器的校验和 %1 与映像的校验和 %2 不一致。</translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation>下载成功！</translation>
    </message>
    <message>
        <source>Please choose [IC Serial]!</source>
        <translation>请选择 [IC 系列]！</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>被信号 %1 终止</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>未知的语言“%1”；可用的语言：%2</translation>
    </message>
    <message>
        <source>no writer found (0416:a316): check the cable, and tie the update pin to ground before plugging the writer in</source>
        <translation>未找到烧录器（0416:a316）：请检查连接线，并在插入烧录器之前将升级引脚接地</translation>
    </message>
    <message>
        <source>writer %1 can be opened</source>
        <translation>烧录器 %1 可以打开</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; close that program and try again</source>
        <translation>找到了烧录器 %1，但无法打开：%2；请关闭那个程序后重试</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: permission denied; install %2 (see the user guide) and plug the writer in again</source>
        <translation>找到了烧录器 %1，但无法打开：权限不足；请安装 %2（参见用户指南），然后重新插入烧录器</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; plug the writer in again</source>
        <translation>找到了烧录器 %1，但无法打开：%2；请重新插入烧录器</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>（未知）</translation>
    </message>
    <message>
        <source>Qt %1 (the window&apos;s toolkit)</source>
        <translation>Qt %1（窗口所用的工具包）</translation>
    </message>
    <message>
        <source>Qt not used: built without the window</source>
        <translation>未使用 Qt：构建时未包含窗口</translation>
    </message>
    <message>
        <source>built in</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（密钥 %2）</translation>
    </message>
    <message>
        <source>the %1 setting</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <source>none (the built-in images)</source>
        <translation>无（使用内置固件映像）</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1（来自 %2）</translation>
    </message>
    <message>
        <source>configured (SHA256SUMS must be signed with it)</source>
        <translation>已配置（SHA256SUMS 必须用它签名）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Firmware folder:</source>
        <translation>固件文件夹：</translation>
    </message>
    <message>
        <source>Trusted key:</source>
        <translation>受信任的密钥：</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>已拒绝：%1</translation>
    </message>
    <message>
        <source>A stand-in is no firmware: it is never sent to a writer reached through the system&apos;s HID.</source>
        <translation>占位映像不是固件：它绝不会发送给通过系统 HID 连接的烧录器。</translation>
    </message>
    <message>
        <source>permission denied; %1</source>
        <translation>权限不足；%1</translation>
    </message>
    <message>
        <source>(found but cannot open: %1)</source>
        <translation>（已找到但无法打开：%1）</translation>
    </message>
    <message>
        <source>No writer found.</source>
        <translation>未找到烧录器。</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli --help&apos;.</source>
        <translation>请参阅“quorlex-cli --help”。</translation>
    </message>
    <message>
        <source>--progress takes =json</source>
        <translation>--progress 只接受 =json</translation>
    </message>
    <message>
        <source>--firmware-dir needs a folder</source>
        <translation>--firmware-dir 需要一个文件夹</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知的选项 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知的命令 %1</translation>
    </message>
    <message>
        <source>transform needs --series NAME</source>
        <translation>transform 需要 --series NAME</translation>
    </message>
    <message>
        <source>--series belongs to transform</source>
        <translation>--series 只用于 transform</translation>
    </message>
    <message>
        <source>--base-url belongs to updates</source>
        <translation>--base-url 只用于 updates</translation>
    </message>
    <message>
        <source>--json belongs to list, info, transform and updates</source>
        <translation>--json 只用于 list、info、transform 和 updates</translation>
    </message>
    <message>
        <source>--progress belongs to transform</source>
        <translation>--progress 只用于 transform</translation>
    </message>
    <message>
        <source>--firmware-dir belongs to transform and images</source>
        <translation>--firmware-dir 只用于 transform 和 images</translation>
    </message>
    <message>
        <source>--all belongs to transform</source>
        <translation>--all 只用于 transform</translation>
    </message>
    <message>
        <source>--allow-stand-in-images belongs to transform and watch</source>
        <translation>--allow-stand-in-images 只用于 transform 和 watch</translation>
    </message>
    <message>
        <source>a prepared image belongs to transform</source>
        <translation>准备好的映像只用于 transform</translation>
    </message>
    <message>
        <source>images takes no writer options</source>
        <translation>images 不接受烧录器选项</translation>
    </message>
    <message>
        <source>--all and --device exclude each other</source>
        <translation>--all 与 --device 不能同时使用</translation>
    </message>
    <message>
        <source>--trace records one writer; it cannot be used with --all</source>
        <translation>--trace 只记录一台烧录器，不能与 --all 同时使用</translation>
    </message>
    <message>
        <source>a prepared image needs its SHA-256, and the SHA-256 its image</source>
        <translation>准备好的映像需要它的 SHA-256，SHA-256 也需要它的映像</translation>
    </message>
    <message>
        <source>a prepared image is for one writer&apos;s process of transform --all</source>
        <translation>准备好的映像只用于 transform --all 中单台烧录器的进程</translation>
    </message>
    <message>
        <source>the image of %1 could not be prepared: %2</source>
        <translation>无法准备 %1 的固件映像：%2</translation>
    </message>
    <message>
        <source>the catalog has no bytes for it</source>
        <translation>映像目录中没有它的数据</translation>
    </message>
    <message>
        <source>Writer:</source>
        <translation>烧录器：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Device id:</source>
        <translation>设备 ID：</translation>
    </message>
    <message>
        <source>updates takes no writer options</source>
        <translation>updates 不接受烧录器选项</translation>
    </message>
    <message>
        <source>unknown series &quot;%1&quot;</source>
        <translation>未知的系列“%1”</translation>
    </message>
    <message>
        <source>a trace records one writer; it cannot be used with --all</source>
        <translation>跟踪只记录一台烧录器，不能与 --all 同时使用</translation>
    </message>
    <message>
        <source>install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again</source>
        <translation>请安装 udev 规则文件 60-quorlex.rules（参见 README），然后重新插入烧录器</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: access denied</source>
        <translation>找到了烧录器，但无法打开：访问被拒绝</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: permission denied; %1</source>
        <translation>找到了烧录器，但无法打开：权限不足；%1</translation>
    </message>
    <message>
        <source>the writer&apos;s boot loader did not complete the handshake</source>
        <translation>烧录器的引导程序没有完成握手</translation>
    </message>
    <message>
        <source>the transform was refused: %1</source>
        <translation>转换被拒绝：%1</translation>
    </message>
    <message>
        <source>the download failed at %1%; the writer keeps its boot loader, try again</source>
        <translation>下载在 %1% 处失败；烧录器的引导程序仍在，请重试</translation>
    </message>
    <message>
        <source>%1 (the download failed at %2%)</source>
        <translation>%1（下载在 %2% 处失败）</translation>
    </message>
    <message>
        <source>cannot find a temporary folder for the session&apos;s image: %1</source>
        <translation>找不到存放本次会话映像的临时文件夹：%1</translation>
    </message>
    <message>
        <source>cannot make a private folder in %1: %2</source>
        <translation>无法在 %1 中创建私有文件夹：%2</translation>
    </message>
    <message>
        <source>the session&apos;s image %1 is not the one that was checked (its SHA-256 differs)</source>
        <translation>会话映像 %1 不是经过检查的那一个（其 SHA-256 不同）</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>被信号 %1 终止</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>WRITER</source>
        <translation>烧录器</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>DETAIL</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>%1 of %2 writers succeeded.</source>
        <translation>%2 台烧录器中有 %1 台成功。</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the writers&apos; processes</source>
        <translation>找不到本程序的文件，无法为各烧录器启动进程</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <translation>无法启动进程：%1</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli watch --help&apos;.</source>
        <translation>请参阅“quorlex-cli watch --help”。</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1</source>
        <translation>--jobs 需要一个不小于 1 的数</translation>
    </message>
    <message>
        <source>--count takes a number from 1</source>
        <translation>--count 需要一个不小于 1 的数</translation>
    </message>
    <message>
        <source>--log needs a file</source>
        <translation>--log 需要一个文件</translation>
    </message>
    <message>
        <source>--sim-fd takes a descriptor</source>
        <translation>--sim-fd 需要一个描述符</translation>
    </message>
    <message>
        <source>unknown option %1 for watch</source>
        <translation>watch 没有选项 %1</translation>
    </message>
    <message>
        <source>watch needs --series NAME</source>
        <translation>watch 需要 --series NAME</translation>
    </message>
    <message>
        <source>an attempt needs --device PATH</source>
        <translation>单次尝试需要 --device PATH</translation>
    </message>
    <message>
        <source>an attempt needs its session&apos;s prepared image and SHA-256</source>
        <translation>单次尝试需要其会话准备好的映像和 SHA-256</translation>
    </message>
    <message>
        <source>--device, --sim-fd and a prepared image belong to an attempt</source>
        <translation>--device、--sim-fd 和准备好的映像只用于单次尝试</translation>
    </message>
    <message>
        <source>given up on a second interrupt; re-flash this writer</source>
        <translation>第二次中断时已放弃；请重新烧录这台烧录器</translation>
    </message>
    <message>
        <source>the writer was pulled out during the transform</source>
        <translation>转换期间烧录器被拔出</translation>
    </message>
    <message>
        <source>the record %1 starts with another header than this version&apos;s (an older record?); nothing is appended to it: name a new file</source>
        <translation>记录 %1 的表头与本版本的不同（较旧的记录？）；不会向它追加内容：请指定一个新文件</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>无法写入记录 %1：%2</translation>
    </message>
    <message>
        <source>cannot read the log %1 to check its header</source>
        <translation>无法读取记录 %1 以检查其表头</translation>
    </message>
    <message>
        <source>cannot write the log %1 (%2): %3</source>
        <translation>无法写入记录 %1（%2）：%3</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the attempts&apos; processes</source>
        <translation>找不到本程序的文件，无法为各次尝试启动进程</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed (interrupted).</source>
        <translation>共 %1 次尝试：%2 次成功，%3 次失败（已中断）。</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed.</source>
        <translation>共 %1 次尝试：%2 次成功，%3 次失败。</translation>
    </message>
    <message>
        <source>stopped: the log cannot be written</source>
        <translation>已停止：无法写入记录</translation>
    </message>
    <message>
        <source>stopped: the trace cannot be written</source>
        <translation>已停止：无法写入跟踪</translation>
    </message>
    <message>
        <source>finishing (Ctrl-C again gives them up)…</source>
        <translation>正在收尾（再按 Ctrl-C 则放弃）…</translation>
    </message>
    <message>
        <source>giving up…</source>
        <translation>正在放弃…</translation>
    </message>
    <message>
        <source>finishing the last attempts…</source>
        <translation>正在完成最后几次尝试…</translation>
    </message>
    <message>
        <source>waiting for writers…</source>
        <translation>正在等待烧录器…</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, %3 running, %4</source>
        <translation>%1 完成，%2 失败，%3 进行中，%4</translation>
    </message>
    <message>
        <source>%1; no new attempt starts; not recorded: %2</source>
        <translation>%1；不再开始新的尝试；未记录：%2</translation>
    </message>
    <message>
        <source>not recorded: %1</source>
        <translation>未记录：%1</translation>
    </message>
    <message>
        <source>%1; no new attempt starts</source>
        <translation>%1；不再开始新的尝试</translation>
    </message>
    <message>
        <source>the attempt&apos;s process did not start</source>
        <translation>尝试的进程没有启动</translation>
    </message>
    <message>
        <source>the attempt&apos;s process ended without a report</source>
        <translation>尝试的进程结束时没有给出报告</translation>
    </message>
    <message>
        <source>%1  %2  %3  image %4  writer %5  %6 %7</source>
        <translation>%1  %2  %3  映像 %4  烧录器 %5  %6 %7</translation>
    </message>
    <message>
        <source>cannot wait for the session&apos;s events: %1</source>
        <translation>无法等待会话的事件：%1</translation>
    </message>
    <message>
        <source>the attempt on %1 had not ended %2 s after its report; it was ended</source>
        <translation>%1 上的尝试在报告后 %2 秒仍未结束，已将其终止</translation>
    </message>
    <message>
        <source>the attempt&apos;s process %1</source>
        <translation>尝试的进程%1</translation>
    </message>
</context>
<context>
    <name>CliDoctor</name>
    <message>
        <source>run udevadm control --reload-rules &amp;&amp; udevadm trigger, then plug the writer in again</source>
        <translation>运行 udevadm control --reload-rules &amp;&amp; udevadm trigger，然后重新插入烧录器</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 未安装</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 无法启动：%2</translation>
    </message>
    <message>
        <source>%1 did not answer within 5 seconds</source>
        <translation>%1 在 5 秒内没有响应</translation>
    </message>
    <message>
        <source>%1 ended by signal %2</source>
        <translation>%1 被信号 %2 终止</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)</source>
        <translation>%1 失败（退出状态 %2）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>node %1: a simulated writer has no device node</source>
        <translation>节点 %1：模拟烧录器没有设备节点</translation>
    </message>
    <message>
        <source>node %1 cannot be examined: %2</source>
        <translation>无法检查节点 %1：%2</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may read and write it</source>
        <translation>节点 %1：所有者 %2，权限 %3，ACL %4；%5 可以读写它</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may not read and write it: install %6 so that udev gives the user at the desk access, and plug the writer in again</source>
        <translation>节点 %1：所有者 %2，权限 %3，ACL %4；%5 不能读写它：请安装 %6，让 udev 把访问权交给坐在电脑前的用户，然后重新插入烧录器</translation>
    </message>
    <message>
        <source>%1 masks the rule (empty file or link to /dev/null): remove it, then %2</source>
        <translation>%1 屏蔽了该规则（空文件或指向 /dev/null 的链接）：请删除它，再%2</translation>
    </message>
    <message>
        <source>%1 is installed: %2</source>
        <translation>%1 已安装：%2</translation>
    </message>
    <message>
        <source>%1 is not installed where udev reads it (%2): copy it to /etc/udev/rules.d/ (see the user guide), then %3</source>
        <translation>%1 没有安装在 udev 读取的位置（%2）：请把它复制到 /etc/udev/rules.d/（参见用户指南），再%3</translation>
    </message>
    <message>
        <source>uaccess tag: no writer node to ask udev about</source>
        <translation>uaccess 标签：没有可向 udev 查询的烧录器节点</translation>
    </message>
    <message>
        <source>uaccess tag of %1 not checked: %2</source>
        <translation>未检查 %1 的 uaccess 标签：%2</translation>
    </message>
    <message>
        <source>udev gave %1 the uaccess tag</source>
        <translation>udev 已给 %1 加上 uaccess 标签</translation>
    </message>
    <message>
        <source>udev did not give %1 the uaccess tag: install %2, then %3</source>
        <translation>udev 没有给 %1 加上 uaccess 标签：请安装 %2，再%3</translation>
    </message>
    <message>
        <source>seat session not checked: %1</source>
        <translation>未检查座席会话：%1</translation>
    </message>
    <message>
        <source>session %1 of %2 is active at %3</source>
        <translation>%2 的会话 %1 在 %3 上处于活动状态</translation>
    </message>
    <message>
        <source>the sessions of %1 at a seat are not in the foreground: switch to it (uaccess gives the writer to the active session only)</source>
        <translation>%1 在座席上的会话不在前台：请切换过去（uaccess 只把烧录器交给活动会话）</translation>
    </message>
    <message>
        <source>%1 has no session at a seat (a remote login does not count): log in at the machine itself, where uaccess gives the writer to the user at the desk</source>
        <translation>%1 在座席上没有会话（远程登录不算）：请在这台计算机前登录，uaccess 会把烧录器交给坐在电脑前的用户</translation>
    </message>
    <message>
        <source>interface %1: may be read and written</source>
        <translation>接口 %1：可以读写</translation>
    </message>
    <message>
        <source>interface %1: another program holds the writer; close it (another Quorlex, say)</source>
        <translation>接口 %1：另一个程序占用着烧录器；请关闭它（例如另一个 Quorlex）</translation>
    </message>
    <message>
        <source>interface %1: access denied; another program may hold the writer exclusively, or a security product blocks HID access: close it and plug the writer in again</source>
        <translation>接口 %1：访问被拒绝；可能有另一个程序独占了烧录器，或安全软件阻止了 HID 访问：请关闭它，然后重新插入烧录器</translation>
    </message>
    <message>
        <source>interface %1: gone; plug the writer in again</source>
        <translation>接口 %1：已消失；请重新插入烧录器</translation>
    </message>
    <message>
        <source>interface %1: cannot be opened: %2</source>
        <translation>接口 %1：无法打开：%2</translation>
    </message>
    <message>
        <source>interface %1: a simulated writer has no device</source>
        <translation>接口 %1：模拟烧录器没有设备</translation>
    </message>
    <message>
        <source>Windows gives HID access to every user: no driver, rule or administrator right is needed</source>
        <translation>Windows 允许所有用户访问 HID：不需要驱动程序、规则或管理员权限</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                         [--simulate[=OPTIONS]] [--firmware-dir DIR]
                         [--allow-stand-in-images]

Re-flashes every writer present and every writer plugged in later with the
image of a series, several at once, until --count attempts have ended or
Ctrl-C is pressed (running attempts finish; press it again to give them up).
A writer left plugged in is not re-flashed until it is plugged in again.

  --series NAME     the series, as for transform
  --jobs K          at most K attempts at a time (default: every writer present)
  --count N         end after N attempts
  --log FILE        append one CSV row per attempt to FILE (a regular file);
                    a FILE whose header is not this version&apos;s (an older
                    record) is not appended to: the session stops before
                    its first attempt
  --json            one JSON object per event on standard output
  --simulate[=...]  simulated writers, e.g. count=3,arrive=0:2:4
  --firmware-dir D  the maker&apos;s images from D (else QUORLEX_FIRMWARE_DIR, else
                    the FirmwareFolder setting); the image is checked once,
                    before the first attempt, and every attempt sends it
  --language CODE   the language of the texts for people; the record and
                    the JSON events stay as they are. CODE is one of:
                    %1
  --allow-stand-in-images
                    FOR TEST BENCHES ONLY: lets a stand-in image go to writers
                    reached through HID (emulated ones); never a default

Exit codes: 0 every attempt succeeded, 1 one failed or the log could not
be written (or holds another header), 2 usage error, 4 the series&apos; image
is a stand-in and the writers are reached through HID (nothing sent),
5 the image from the firmware folder was refused (nothing sent),
130 interrupted.
</source>
        <translation>用法：quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                        [--simulate[=OPTIONS]] [--firmware-dir DIR]
                        [--allow-stand-in-images]

用某个系列的固件映像重新烧录所有已连接的烧录器和之后插入的每台烧录器，
可同时进行多台，直到 --count 次尝试结束或按下 Ctrl-C（进行中的尝试会完成；
再按一次则放弃它们）。一直插着的烧录器不会再次烧录，除非重新插入。

  --series NAME     系列，与 transform 相同
  --jobs K          同时最多 K 次尝试（默认：每台已连接的烧录器）
  --count N         N 次尝试后结束
  --log FILE        每次尝试向 FILE（普通文件）追加一行 CSV；
                    表头不是本版本的 FILE（较旧的记录）不会被追加：
                    会话在第一次尝试前停止
  --json            每个事件在标准输出上输出一个 JSON 对象
  --simulate[=...]  模拟烧录器，例如 count=3,arrive=0:2:4
  --firmware-dir D  使用 D 中厂商的固件映像（否则用 QUORLEX_FIRMWARE_DIR，
                    再否则用 FirmwareFolder 设置）；映像在第一次尝试前
                    检查一次，每次尝试都发送它
  --language CODE   给人看的文字所用的语言（%1）；
                    记录和 JSON 事件保持不变
  --allow-stand-in-images
                    仅限测试台：允许把占位映像发送给通过 HID 连接的
                    烧录器（仿真的烧录器）；绝不是默认值

退出码：0 每次尝试都成功，1 有尝试失败或无法写入记录（或记录的表头不同），
2 用法错误，4 该系列的映像是占位映像且烧录器通过 HID 连接（未发送），
5 固件文件夹中的映像被拒绝（未发送），130 已中断。
</translation>
    </message>
    <message>
        <source>Usage: quorlex-cli COMMAND [OPTIONS]

Commands:
  list                     the writers present (path, vendor:product)
  info                     connect and show the boot loader&apos;s version byte,
                           device id and configuration words
  transform --series NAME  re-flash the writer with the image of a series:
                           &quot;ZK31A&quot;, &quot;ZK32A, ZK33A&quot; (or ZK32A, ZK33A), &quot;ZK34A&quot;,
                           &quot;ZK36A&quot;, &quot;ZK37E&quot;, or its position 0 to 4
  transform --all ...      re-flash every writer present at once, one process
                           each, and print a summary table
  images                   the image of each series: its source, size, sum,
                           SHA-256 and state (stand-in, listed, signed,
                           unverified, refused and why); nothing is sent
  watch --series NAME ...  re-flash every writer present or plugged in later,
                           one process each, with a CSV record (--log FILE);
                           see &apos;quorlex-cli watch --help&apos;
  updates                  scan the maker&apos;s pages for software versions
  doctor                   check why a writer cannot be opened (device node,
                           udev rule, seat session, library versions)

Options:
  --device PATH            use the writer at PATH only
  --simulate[=OPTIONS]     use the simulated writer; OPTIONS are KEY=VALUE
                           pairs such as version=34,spoil=7,delay=2
  --trace FILE             record every report in both directions to FILE
                           (a file, or a pipe that a program reads)
  --json                   (list, info, transform, images, updates) one JSON
                           document on standard output instead of the text
  --progress=json          (transform) one JSON line per progress step on
                           standard error
  --firmware-dir DIR       (transform, images) the maker&apos;s images from DIR
                           (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
                           zk37e.bin; a series without its file keeps the
                           built-in image); else QUORLEX_FIRMWARE_DIR, else
                           the FirmwareFolder setting. Checked before anything
                           is sent (SHA256SUMS, its signature: man quorlex-cli)
  --allow-stand-in-images  (transform) FOR TEST BENCHES ONLY: lets a stand-in
                           image go to a writer reached through HID (an
                           emulated one). Never a default; a real writer given
                           a stand-in is left without working firmware
  --base-url URL           (updates) the site to scan instead of the setting
  --language CODE          the language of the texts for people (else the
                           Language setting, else the system&apos;s); what
                           machines read stays as it is. CODE is one of:
                           %1
  --help                   this text
  --version                the program&apos;s version

Exit codes: 0 success, 1 transfer or verification failed, 2 usage error,
3 no writer found, 4 the series&apos; image is a stand-in and the writer is
reached through HID: nothing was sent (doctor: a writer found but none can
be opened), 5 an image from the firmware folder was refused: nothing was
sent (images: one of them is refused).
</source>
        <translation>用法：quorlex-cli 命令 [选项]

命令：
  list                     列出已连接的烧录器（路径、厂商:产品）
  info                     连接烧录器，显示引导程序的版本字节、
                           设备 ID 和配置字
  transform --series NAME  用某个系列的固件映像重新烧录烧录器：
                           &quot;ZK31A&quot;、&quot;ZK32A, ZK33A&quot;（或 ZK32A、ZK33A）、&quot;ZK34A&quot;、
                           &quot;ZK36A&quot;、&quot;ZK37E&quot;，或其序号 0 到 4
  transform --all ...      同时重新烧录所有已连接的烧录器，每台一个进程，
                           最后打印汇总表
  images                   每个系列的固件映像：来源、大小、校验和、
                           SHA-256 和状态（占位、已列出、已签名、
                           未验证、已拒绝及原因）；不发送任何数据
  watch --series NAME ...  重新烧录所有已连接和之后插入的烧录器，
                           每台一个进程，并写 CSV 记录（--log FILE）；
                           参见“quorlex-cli watch --help”
  updates                  在厂商网页上查找软件版本
  doctor                   检查烧录器为何无法打开（设备节点、
                           udev 规则、座席会话、库版本）

选项：
  --device PATH            只使用 PATH 处的烧录器
  --simulate[=OPTIONS]     使用模拟烧录器；OPTIONS 为 KEY=VALUE
                           形式的键值对，如 version=34,spoil=7,delay=2
  --trace FILE             把双向的每个报告记录到 FILE
                           （文件，或由某个程序读取的管道）
  --json                   （list、info、transform、images、updates）在
                           标准输出上输出一个 JSON 文档，代替文字
  --progress=json          （transform）每个进度步骤在标准错误上
                           输出一行 JSON
  --firmware-dir DIR       （transform、images）使用 DIR 中厂商的固件映像
                           （zk31a.bin、zk32a.bin、zk34a.bin、zk36a.bin、
                           zk37e.bin；缺少文件的系列保留内置映像）；
                           否则用 QUORLEX_FIRMWARE_DIR，再否则用
                           FirmwareFolder 设置。发送前先检查
                           （SHA256SUMS 及其签名：man quorlex-cli）
  --allow-stand-in-images  （transform）仅限测试台：允许把占位映像发送给
                           通过 HID 连接的烧录器（仿真的烧录器）。
                           绝不是默认值；真实烧录器收到占位映像后
                           将没有可用的固件
  --base-url URL           （updates）要查找的网站，代替设置中的网站
  --language CODE          给人看的文字所用的语言（否则用 Language 设置，
                           再否则用系统的语言）；给机器读的输出保持不变。
                           CODE 为以下之一：
                           %1
  --help                   显示本说明
  --version                显示程序版本

退出码：0 成功，1 传输或校验失败，2 用法错误，3 未找到烧录器，
4 该系列的映像是占位映像且烧录器通过 HID 连接：未发送任何数据
（doctor：找到了烧录器但都无法打开），5 固件文件夹中的映像被拒绝：
未发送任何数据（images：其中有映像被拒绝）。
</translation>
    </message>
</context>
<context>
    <name>CliImageState</name>
    <message>
        <source>stand-in</source>
        <translation>占位</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>已列出</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>已签名</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒绝</translation>
    </message>
</context>
<context>
    <name>CliResult</name>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>no writer</source>
        <translation>无烧录器</translation>
    </message>
    <message>
        <source>no-writer</source>
        <translation>无烧录器</translation>
    </message>
    <message>
        <source>verify-failed</source>
        <translation>校验失败</translation>
    </message>
    <message>
        <source>transfer-failed</source>
        <translation>传输失败</translation>
    </message>
    <message>
        <source>unplugged</source>
        <translation>已拔出</translation>
    </message>
    <message>
        <source>stand-in-image</source>
        <translation>占位映像</translation>
    </message>
    <message>
        <source>image-refused</source>
        <translation>映像被拒绝</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Quorlex</source>
        <translation>Quorlex</translation>
    </message>
    <message>
        <source>Writer firmware transform</source>
        <translation>烧录器固件转换</translation>
    </message>
    <message>
        <source>Re-flash a USB writer so that it serves another IC series</source>
        <translation>重新烧录 USB 烧录器的固件，使其支持另一个 IC 系列</translation>
    </message>
    <message>
        <source>programmer;writer;firmware;flash;ISP;</source>
        <translation>烧录器;编程器;固件;烧写;ISP;programmer;writer;firmware;flash;</translation>
    </message>
</context>
<context>
    <name>DevicePlaces</name>
    <message>
        <source>cannot reach the device manager (udev)</source>
        <translation>无法连接设备管理器（udev）</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符号链接</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 属于另一个用户</translation>
    </message>
    <message>
        <source>another program has kept %1 locked for %2 s; close it or try again</source>
        <translation>另一个程序已将 %1 锁定 %2 秒；请关闭该程序或重试</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 是只读的</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may have</source>
        <translation>%1 有 %2 字节，超过了映像允许的 %3 字节</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 在读取过程中发生了变化</translation>
    </message>
</context>
<context>
    <name>Images</name>
    <message>
        <source>%1 is malformed: line %2 is not &quot;SHA256 (name) = hash&quot;</source>
        <translation>%1 格式错误：第 %2 行不是“SHA256 (name) = hash”</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 is not &quot;hash  name&quot; as sha256sum writes it</source>
        <translation>%1 格式错误：第 %2 行不是 sha256sum 写出的“hash  name”格式</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 ends in a lone backslash</source>
        <translation>%1 格式错误：第 %2 行以单独的反斜杠结尾</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has an unknown escape in its name</source>
        <translation>%1 格式错误：第 %2 行的文件名中含有未知的转义序列</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has no SHA-256 of 64 hex digits</source>
        <translation>%1 格式错误：第 %2 行没有 64 位十六进制数字的 SHA-256</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 names no file</source>
        <translation>%1 格式错误：第 %2 行没有给出文件名</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 lists %3 a second time with another hash</source>
        <translation>%1 格式错误：第 %2 行再次列出 %3，但散列值不同</translation>
    </message>
    <message>
        <source>the firmware folder %1 is not a folder that can be read</source>
        <translation>固件文件夹 %1 不是可读取的文件夹</translation>
    </message>
    <message>
        <source>%1 is missing: this build takes only signed image folders</source>
        <translation>缺少 %1：此版本只接受已签名的映像文件夹</translation>
    </message>
    <message>
        <source>%1 does not verify: %2</source>
        <translation>%1 验证失败：%2</translation>
    </message>
    <message>
        <source>%1 and its signature are missing: this build takes only signed image folders</source>
        <translation>缺少 %1 及其签名：此版本只接受已签名的映像文件夹</translation>
    </message>
    <message>
        <source>this build carries no image for %1</source>
        <translation>此版本未附带 %1 的映像</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 被拒绝：%2</translation>
    </message>
    <message>
        <source>%1 is not listed in %2</source>
        <translation>%1 未列在 %2 中</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that %4 lists</source>
        <translation>%1 的 SHA-256 为 %2，而不是 %4 中列出的 %3</translation>
    </message>
    <message>
        <source>no firmware file for resource %1</source>
        <translation>资源 %1 没有固件文件</translation>
    </message>
    <message>
        <source>firmware file %1</source>
        <translation>固件文件 %1</translation>
    </message>
    <message>
        <source>firmware file %1 is empty</source>
        <translation>固件文件 %1 为空</translation>
    </message>
    <message>
        <source>%1 is an ELF file: give the raw binary image</source>
        <translation>%1 是 ELF 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>%1 is a UF2 file: give the raw binary image</source>
        <translation>%1 是 UF2 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>%1 is an Intel HEX file: give the raw binary image</source>
        <translation>%1 是 Intel HEX 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>%1 is a Motorola S-record file: give the raw binary image</source>
        <translation>%1 是 Motorola S-record 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>stand-in</source>
        <translation>占位映像</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>已列出</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>已签名</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 为空</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may hold</source>
        <translation>%1 有 %2 字节，超过了映像最多允许的 %3 字节</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes: too short for a flash image&apos;s vector table</source>
        <translation>%1 只有 %2 字节：不足以容纳闪存映像的向量表</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its first word %2 is no initial stack pointer in SRAM (0x20000000 and up)</source>
        <translation>%1 不是原始闪存映像：其第一个字 %2 不是位于 SRAM（0x20000000 及以上）的初始栈指针</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its second word %2 is no reset handler (the Thumb bit is clear)</source>
        <translation>%1 不是原始闪存映像：其第二个字 %2 不是复位处理程序（Thumb 位未置位）</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its reset handler %2 lies outside its %3 bytes</source>
        <translation>%1 不是原始闪存映像：其复位处理程序 %2 位于其 %3 字节之外</translation>
    </message>
    <message>
        <source>This build carries no firmware for %1: its built-in image is a stand-in. Give the maker&apos;s images: choose their folder with &quot;Firmware folder...&quot; in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR.</source>
        <translation>此版本未附带 %1 的固件：其内置映像只是占位映像。请提供厂商的映像：在窗口菜单中用“固件文件夹...”选择其所在文件夹，或用 --firmware-dir 或 QUORLEX_FIRMWARE_DIR 指定。</translation>
    </message>
    <message>
        <source>no image with resource id %1 in this build</source>
        <translation>此版本中没有资源 ID 为 %1 的映像</translation>
    </message>
    <message>
        <source>the image with resource id %1 cannot be loaded</source>
        <translation>无法加载资源 ID 为 %1 的映像</translation>
    </message>
    <message>
        <source>no IC series at position %1</source>
        <translation>位置 %1 没有 IC 系列</translation>
    </message>
    <message>
        <source>the application-data folder cannot be determined or created</source>
        <translation>无法确定或创建应用程序数据文件夹</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the image was prepared</source>
        <translation>准备映像期间，%1 被另一个程序修改</translation>
    </message>
    <message>
        <source>the prepared image of %1</source>
        <translation>%1 准备好的映像</translation>
    </message>
    <message>
        <source>%1 was refused</source>
        <translation>%1 被拒绝</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, which no image may hold</source>
        <translation>%1 有 %2 字节，任何映像都不允许这个大小</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that was checked</source>
        <translation>%1 的 SHA-256 为 %2，而不是经过检查的 %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>the trusted public key has more than one key line</source>
        <translation>受信任的公钥有不止一行密钥</translation>
    </message>
    <message>
        <source>the trusted public key is not a minisign public key</source>
        <translation>受信任的公钥不是 minisign 公钥</translation>
    </message>
    <message>
        <source>the trusted public key is not an Ed25519 minisign key</source>
        <translation>受信任的公钥不是 Ed25519 minisign 密钥</translation>
    </message>
    <message>
        <source>the signature library could not start</source>
        <translation>签名库无法启动</translation>
    </message>
    <message>
        <source>it is not a minisign signature file</source>
        <translation>它不是 minisign 签名文件</translation>
    </message>
    <message>
        <source>its signature algorithm is unknown</source>
        <translation>其签名算法未知</translation>
    </message>
    <message>
        <source>it was made with key %1, not with the trusted key %2</source>
        <translation>它是用密钥 %1 签名的，而不是受信任的密钥 %2</translation>
    </message>
    <message>
        <source>its signature does not match the signed file</source>
        <translation>其签名与被签名的文件不符</translation>
    </message>
    <message>
        <source>its trusted comment was changed after signing</source>
        <translation>其受信任注释在签名后被修改</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex 命令行</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation>它是管道，不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>它是块设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>它是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation>它是块设备</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>它是只读的</translation>
    </message>
    <message>
        <source>it is a pipe that no program reads</source>
        <translation>它是没有程序读取的管道</translation>
    </message>
    <message>
        <source>it was deleted or moved away while watch ran</source>
        <translation>它在 watch 运行期间被删除或移走了</translation>
    </message>
    <message>
        <source>it cannot be found again: %1</source>
        <translation>再也找不到它：%1</translation>
    </message>
    <message>
        <source>it was moved away or replaced by another file while watch ran</source>
        <translation>它在 watch 运行期间被移走或被另一个文件替换了</translation>
    </message>
    <message>
        <source>it was deleted while watch ran</source>
        <translation>它在 watch 运行期间被删除了</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2</source>
        <translation>无法写入跟踪 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2; the trace is incomplete</source>
        <translation>无法写入跟踪 %1：%2；跟踪不完整</translation>
    </message>
    <message>
        <source>not open</source>
        <translation>未打开</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>加锁</translation>
    </message>
    <message>
        <source>size</source>
        <translation>读取大小</translation>
    </message>
    <message>
        <source>write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>flush to disk</source>
        <translation>刷新到磁盘</translation>
    </message>
</context>
<context>
    <name>QtWindow</name>
    <message>
        <source>--language needs a language code</source>
        <translation>--language 需要一个语言代码</translation>
    </message>
    <message>
        <source>--language: no language %1 (one of %2)</source>
        <translation>--language：没有语言 %1（可选：%2）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex：%1
请参阅“quorlex --help”。
</translation>
    </message>
    <message>
        <source>Usage: quorlex [--simulate[=OPTIONS]] [--language CODE]
Re-flashes the USB writer through its boot loader so that it serves
another IC series: connect, choose the IC series, press Transform.

  --simulate[=OPTIONS]  use the simulated writer instead of USB; F8 or the
                        window menu unplugs and plugs it back. OPTIONS are
                        comma-separated KEY=VALUE items: version, devid,
                        config0, config1, delay (ms per answer), spoil,
                        short, stale, silent, unplug (packet numbers),
                        writer, absent, count, trace=FILE
  --language CODE       show the window in this language instead of the
                        one chosen in the window menu or the system&apos;s;
                        CODE is one of: %1
  --help                show this text
  --version             show the version

The maker&apos;s firmware images (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
zk37e.bin) are taken from the folder named by QUORLEX_FIRMWARE_DIR=DIR, else
from the one chosen with &quot;Firmware folder...&quot; in the window menu. A series
the folder lacks keeps its built-in image, a stand-in that is never sent to
a writer reached through USB.
</source>
        <translation>用法：quorlex [--simulate[=选项]] [--language 代码]
通过引导程序重新烧录 USB 烧录器，使其支持另一个 IC 系列：
连接，选择 IC 系列，然后按“转换”。

  --simulate[=选项]     使用模拟烧录器代替 USB；按 F8 或用窗口菜单
                        可将其拔出并重新插入。选项为逗号分隔的
                        键=值 项：version、devid、config0、config1、
                        delay（每次应答的毫秒数）、spoil、short、
                        stale、silent、unplug（数据包编号）、writer、
                        absent、count、trace=文件
  --language 代码       以此语言显示窗口，而不使用窗口菜单中所选的语言
                        或系统语言；代码为以下之一：%1
  --help                显示本帮助
  --version             显示版本

厂商的固件映像（zk31a.bin、zk32a.bin、zk34a.bin、zk36a.bin、
zk37e.bin）取自 QUORLEX_FIRMWARE_DIR=目录 指定的文件夹，否则取自
在窗口菜单中用“固件文件夹...”所选的文件夹。文件夹中缺少的系列
使用内置映像：那只是占位映像，绝不会发送给通过 USB 连接的烧录器。
</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a control character</source>
        <translation>%1 的值含有控制字符</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made: %2</source>
        <translation>无法创建 %1 所在的文件夹：%2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>环境变量 %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>%1 is not an http or https address: %2</source>
        <translation>%1 不是 http 或 https 地址：%2</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>empty item in simulator options &quot;%1&quot;</source>
        <translation>模拟器选项“%1”中有空项</translation>
    </message>
    <message>
        <source>bad value &quot;%1&quot; for simulator option &quot;%2&quot;</source>
        <translation>模拟器选项“%2”的值“%1”无效</translation>
    </message>
    <message>
        <source>unknown simulator option &quot;%1&quot;</source>
        <translation>未知的模拟器选项“%1”</translation>
    </message>
    <message>
        <source>simulator option &quot;arrive&quot; gives %1 times for count=%2 writers</source>
        <translation>模拟器选项“arrive”给出了 %1 个时间，但 count=%2 台烧录器</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; names no writer (count=%3)</source>
        <translation>模拟器选项“%1=%2”没有对应的烧录器（count=%3）</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=0&quot; can never fire: packet numbers start at 1</source>
        <translation>模拟器选项“%1=0”永远不会触发：数据包编号从 1 开始</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; can never fire: the tool&apos;s packets carry odd numbers (even ones only after the first sync timed out, as with silent=1)</source>
        <translation>模拟器选项“%1=%2”永远不会触发：本工具的数据包使用奇数编号（只有在第一次同步超时后才会出现偶数，例如 silent=1）</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Ver %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>--base-url is not an http or https address: %1</source>
        <translation>--base-url 不是 http 或 https 地址：%1</translation>
    </message>
    <message>
        <source>%1: Ver %2  %3</source>
        <translation>%1：版本 %2  %3</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1：未找到</translation>
    </message>
    <message>
        <source>%1 of %2 packages not found under %3</source>
        <translation>在 %3 下未找到 %1 个软件包（共 %2 个）</translation>
    </message>
</context>
<context>
    <name>Win32Window</name>
    <message>
        <source>Jump</source>
        <translation>跳转</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>IC Serial:</source>
        <translation>IC 系列:</translation>
    </message>
    <message>
        <source>Connection Check</source>
        <translation>连接检查</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Close Quorlex</source>
        <translation>关闭 Quorlex</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Show the software updates</source>
        <translation>显示软件更新</translation>
    </message>
    <message>
        <source>Back to the connection check</source>
        <translation>返回连接检查</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Firmware folder...</source>
        <translation>固件文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;About Quorlex...</source>
        <translation>关于 Quorlex(&amp;A)...</translation>
    </message>
    <message>
        <source>Unplug simulated writer</source>
        <translation>拔出模拟烧录器</translation>
    </message>
    <message>
        <source>Plug in simulated writer</source>
        <translation>插入模拟烧录器</translation>
    </message>
    <message>
        <source>Firmware folder</source>
        <translation>固件文件夹</translation>
    </message>
    <message>
        <source>ZK37E Writer Software </source>
        <translation>ZK37E 烧录器软件 </translation>
    </message>
    <message>
        <source>ZK37E IDE Software </source>
        <translation>ZK37E IDE 软件 </translation>
    </message>
    <message>
        <source>ZK31 IDE Software </source>
        <translation>ZK31 IDE 软件 </translation>
    </message>
    <message>
        <source>ZK32 IDE Software </source>
        <translation>ZK32 IDE 软件 </translation>
    </message>
    <message>
        <source>ZK33 IDE Software </source>
        <translation>ZK33 IDE 软件 </translation>
    </message>
    <message>
        <source>ZK34 IDE Software </source>
        <translation>ZK34 IDE 软件 </translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>下载 %1</translation>
    </message>
    <message>
        <source>About Quorlex</source>
        <translation>关于 Quorlex</translation>
    </message>
    <message>
        <source>Quorlex, Version 1.2</source>
        <translation>Quorlex，版本 1.2</translation>
    </message>
    <message>
        <source>Writer firmware transform tool</source>
        <translation>烧录器固件转换工具</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统内存
或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝
访问指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效
（不是 Win32 .EXE 或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件名关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>由于请求超时，
DDE 事务无法完成。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>由于正在处理其他 DDE 事务，
DDE 事务无法完成。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与给定文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误（%1）。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>无法打开超链接：

%1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>The language could not be remembered: %1</source>
        <translation>无法保存语言设置：%1</translation>
    </message>
    <message>
        <source>Quorlex shows the language you chose the next time it starts.</source>
        <translation>Quorlex 将在下次启动时使用您选择的语言。</translation>
    </message>
</context>
<context>
    <name>WindowImages</name>
    <message>
        <source>built in</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>Built into this program</source>
        <translation>内置于本程序</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>Signed with the key %1</source>
        <translation>已用密钥 %1 签名</translation>
    </message>
    <message>
        <source>The firmware folder could not be remembered: %1</source>
        <translation>无法保存固件文件夹设置：%1</translation>
    </message>
    <message>
        <source>%1 names the firmware folder %2, which is used before the one chosen here.</source>
        <translation>%1 指定了固件文件夹 %2，它优先于此处所选的文件夹。</translation>
    </message>
</context>
</TS>
