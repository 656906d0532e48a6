<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CliHelp</name>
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
    <name>QtWindow</name>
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
    <name>Window</name>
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
</TS>
