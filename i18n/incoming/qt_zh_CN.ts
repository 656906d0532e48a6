<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>Usage: quorlex [--simulate[=OPTIONS]] [--language CODE]
Re-flashes the USB writer through its boot loader so that it serves
another IC series: connect, choose the IC series, press Transform.

  --simulate[=OPTIONS]  use the simulated writer instead of USB; F8 or the
                        window menu unplugs and plugs it back. OPTIONS are
                        comma-separated KEY=VALUE items: version, devid,
                        config0, config1, delay (ms per answer), spoil,
                        short, stale, silent, unplug (packet numbers),
                        writer, absent, count, trace=FILE
  --language CODE       show the window in this language (en, zh_CN,
                        zh_TW, ja, de) instead of the one chosen in the
                        window menu or the system&apos;s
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
  --language 代码       以此语言显示窗口（en、zh_CN、zh_TW、ja、de），
                        而不使用窗口菜单中所选的语言或系统语言
  --help                显示本帮助
  --version             显示版本

厂商的固件映像（zk31a.bin、zk32a.bin、zk34a.bin、zk36a.bin、
zk37e.bin）取自 QUORLEX_FIRMWARE_DIR=目录 指定的文件夹，否则取自
在窗口菜单中用“固件文件夹...”所选的文件夹。文件夹中缺少的系列
使用内置映像：那只是占位映像，绝不会发送给通过 USB 连接的烧录器。
</translation>
    </message>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex：%1
请尝试“quorlex --help”。
</translation>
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
