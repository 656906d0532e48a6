<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>被信号 %1 终止</translation>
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
</TS>
